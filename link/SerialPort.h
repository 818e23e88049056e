#pragma once
// One serial port, opened exclusively by its device path, raw, with a
// per-byte read timeout. Bytes pass unchanged in both directions.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "link/WireChannel.h"
#include "program/ZentrolaException.h"

class SerialPortException : public ZentrolaException {
public:
    explicit SerialPortException(const std::string& text) : ZentrolaException(text) {}
};
class SerialPortCannotOpenException : public SerialPortException {
public:
    // Why the system refused the port, as far as it tells.
    enum class Reason { Other, Missing, Busy, NoPermission };
    explicit SerialPortCannotOpenException(const std::string& text, Reason reason = Reason::Other)
        : SerialPortException(text), reason(reason)
    {
    }
    Reason Why() const { return reason; }

private:
    Reason reason;
};
class SerialPortCannotSetException : public SerialPortException {
public:
    explicit SerialPortCannotSetException(const std::string& text) : SerialPortException(text) {}
};
class SerialPortTimeoutException : public SerialPortException {
public:
    explicit SerialPortTimeoutException(const std::string& text) : SerialPortException(text) {}
};

class SerialPort : public WireChannel {
public:
    // Parity codes: 0 none, 1 odd, 2 even, 3 mark, 4 space.
    SerialPort(const std::string& portIdentifier, std::uint32_t baudRate, std::uint8_t dataBits, std::uint8_t parity);
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    void SetReadTimeout(std::uint32_t milliseconds) override;
    // Returns a byte already taken from the system if there is one; else
    // waits for the next with the read timeout.
    char ReadByte() override;
    void WriteByte(char byte) override;
    void WriteBytes(const char* bytes, std::size_t count) override;

private:
    // The open port, the settings it had before (given back on close) and
    // the bytes one read took beyond the one asked for: one system call per
    // arrival instead of one per byte. Each platform's file defines it.
    struct Native;
    std::unique_ptr<Native> native;
};
