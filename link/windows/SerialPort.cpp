// The serial port on the Win32 communications API: \\.\COMn opened
// exclusively, the line set as on every platform (raw bytes, no flow
// control, no parity checking, modem lines ignored), and the settings the
// port had put back when it closes.
#include "link/SerialPort.h"

#include <windows.h>

#include <algorithm>

#include "link/PortRefusal.h"
#include "link/windows/OpenPorts.h"
#include "program/windows/WidePath.h"

namespace {

// Device paths live in a buffer of this size, terminator included.
constexpr std::size_t kPathBufferSize = 128;
constexpr DWORD kInputQueue = 16000;
constexpr DWORD kOutputQueue = 16;
// How long a write may wait for the driver before the rest is given up.
// Writes report nothing; a lost byte shows up later as a timeout or a wrong
// reply.
constexpr DWORD kWriteWaitMs = 10000;

// "COM5" and "\\.\COM5" name the same port.
std::string DevicePath(const std::string& portIdentifier)
{
    const std::string prefix = "\\\\.\\";
    if (portIdentifier.compare(0, prefix.size(), prefix) == 0)
        return portIdentifier;
    return prefix + portIdentifier;
}

BYTE ParityCode(std::uint8_t parity)
{
    switch (parity) {
    case 0:
        return NOPARITY;
    case 1:
        return ODDPARITY;
    case 2:
        return EVENPARITY;
    case 3:
        return MARKPARITY;
    case 4:
        return SPACEPARITY;
    default:
        throw SerialPortCannotSetException("can't set port status");
    }
}

} // namespace

struct SerialPort::Native {
    HANDLE handle = INVALID_HANDLE_VALUE;
    FoundPortSettings found;
    bool foundKnown = false;
    int remembered = -1; // place in OpenPorts
    unsigned char received[256];
    DWORD receivedNext = 0;
    DWORD receivedEnd = 0;

    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native()
    {
        if (handle == INVALID_HANDLE_VALUE)
            return;
        // Taken by the control handler: the program is ending, and the
        // system closes the handle once the handler has put things back.
        if (!ForgetOpenPort(remembered))
            return;
        if (foundKnown)
            RestorePort(handle, found);
        CloseHandle(handle);
    }
};

SerialPort::SerialPort(const std::string& portIdentifier, std::uint32_t baudRate, std::uint8_t dataBits,
                       std::uint8_t parity)
    : native(std::make_unique<Native>())
{
    const std::string path = DevicePath(portIdentifier);
    std::wstring widePath;
    if (portIdentifier.empty() || path.size() >= kPathBufferSize || portIdentifier.find('\0') != std::string::npos ||
        !WidePath(path, widePath))
        throw SerialPortCannotOpenException("can't open port");

    // Share mode 0: no other program may open the port while we hold it.
    native->handle = CreateFileW(widePath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (native->handle == INVALID_HANDLE_VALUE)
        throw SerialPortCannotOpenException("can't open port", WindowsPortRefusal(GetLastError()).reason);
    if (!SetupComm(native->handle, kInputQueue, kOutputQueue))
        throw SerialPortCannotSetException("can't set queue size");

    DCB state{};
    state.DCBlength = sizeof state;
    if (!GetCommState(native->handle, &state) || !GetCommTimeouts(native->handle, &native->found.timeouts))
        throw SerialPortCannotSetException("can't get port status");
    native->found.state = state;
    native->foundKnown = true;
    native->remembered = RememberOpenPort(native->handle, native->found);

    state.BaudRate = baudRate;
    state.ByteSize = dataBits;
    state.Parity = ParityCode(parity);
    state.StopBits = ONESTOPBIT;
    // Every byte value passes: binary, no parity check, no XON/XOFF, no
    // dropped NULs, no error character, no stop on errors, and the modem
    // lines neither gate sending nor need a carrier.
    state.fBinary = TRUE;
    state.fParity = FALSE;
    state.fOutX = FALSE;
    state.fInX = FALSE;
    state.fNull = FALSE;
    state.fErrorChar = FALSE;
    state.fAbortOnError = FALSE;
    state.fOutxCtsFlow = FALSE;
    state.fOutxDsrFlow = FALSE;
    state.fDsrSensitivity = FALSE;
    state.fDtrControl = DTR_CONTROL_ENABLE;
    state.fRtsControl = RTS_CONTROL_ENABLE;
    if (!SetCommState(native->handle, &state))
        throw SerialPortCannotSetException("can't set port status");
    SetReadTimeout(0);
}

SerialPort::~SerialPort() = default;

void SerialPort::SetReadTimeout(std::uint32_t milliseconds)
{
    // With both read values at MAXDWORD a read returns at once with what is
    // queued, else with the first byte to arrive, else empty after the
    // constant. A constant of 0 or MAXDWORD would mean something else.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    if (milliseconds > 0) {
        timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
        timeouts.ReadTotalTimeoutConstant = milliseconds < MAXDWORD ? milliseconds : MAXDWORD - 1;
    }
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = kWriteWaitMs;
    if (!SetCommTimeouts(native->handle, &timeouts))
        throw SerialPortCannotSetException("can't set timeouts");
}

char SerialPort::ReadByte()
{
    Native& port = *native;
    if (port.receivedNext < port.receivedEnd)
        return static_cast<char>(port.received[port.receivedNext++]);
    // What is queued is taken in one go; with nothing queued one byte is
    // asked for, which returns as soon as it arrives. (Asking for more than
    // is queued may wait for the whole timeout with some drivers.)
    DWORD errors = 0;
    COMSTAT status{};
    DWORD wanted = 1;
    if (ClearCommError(port.handle, &errors, &status) && status.cbInQue > 0)
        wanted = std::min<DWORD>(status.cbInQue, sizeof port.received);
    DWORD count = 0;
    if (!ReadFile(port.handle, port.received, wanted, &count, nullptr)) {
        ClearCommError(port.handle, &errors, nullptr);
        throw SerialPortTimeoutException("read port error");
    }
    if (count == 0)
        throw SerialPortTimeoutException("timeout");
    port.receivedNext = 1;
    port.receivedEnd = count;
    return static_cast<char>(port.received[0]);
}

void SerialPort::WriteByte(char byte)
{
    WriteBytes(&byte, 1);
}

void SerialPort::WriteBytes(const char* bytes, std::size_t count)
{
    std::size_t written = 0;
    while (written < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - written, 65536));
        DWORD done = 0;
        if (!WriteFile(native->handle, bytes + written, chunk, &done, nullptr) || done == 0)
            return;
        written += done;
    }
}
