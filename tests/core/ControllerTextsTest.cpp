#include <gtest/gtest.h>

#include "link/ControllerTexts.h"

namespace {

ControllerFailure Failure(ControllerOperation operation, const std::string& original)
{
    ControllerFailure failure;
    failure.operation = operation;
    failure.original = original;
    return failure;
}

ControllerFailure LinkFailed(ControllerOperation operation, LinkFailure link)
{
    ControllerFailure failure = Failure(operation, "hardware not found");
    failure.link = std::move(link);
    return failure;
}

TEST(ControllerTexts, AFailureIsOneMessageWithTheCauseTheOriginalAndTheDamage)
{
    ControllerFailure midWrite = Failure(ControllerOperation::Write, "timeout");
    midWrite.content = ControllerContent::Incomplete;
    midWrite.linesWritten = 12;
    midWrite.linesTotal = 264;
    ControllerFailure wireless = Failure(ControllerOperation::Write, "error: R HABILITADO Y");
    wireless.content = ControllerContent::WithoutWireless;
    const struct {
        const char* name;
        ControllerFailure failure;
        std::string message;
    } cases[] = {
        {"write stopped mid-way", midWrite,
         "Error escribiendo el dispositivo: el controlador dej\xF3 de responder.\ntimeout\n"
         "El controlador qued\xF3 con un programa incompleto (12 de 264 l\xEDneas): vuelva a grabar."},
        {"wireless switch refused", wireless,
         "Error escribiendo el dispositivo: el controlador rechaz\xF3 la orden \xABR HABILITADO Y\xBB.\n"
         "error: R HABILITADO Y\nEl controlador qued\xF3 sin habilitar WIFI: vuelva a grabar."},
        {"read, cable pulled", Failure(ControllerOperation::Read, "read port error"),
         "Error leyendo el dispositivo: se perdi\xF3 la conexi\xF3n con el controlador (\xBFse desconect\xF3 el "
         "cable?).\nread port error"},
        {"learn, no controller", LinkFailed(ControllerOperation::Learn, {LinkFailureCause::NoController, "", "", ""}),
         "No hay ning\xFAn controlador conectado. Con\xE9"
         "ctelo por USB y vuelva a intentarlo.\nhardware not found"},
        {"test, busy port of an unknown program",
         LinkFailed(ControllerOperation::Test, {LinkFailureCause::PortBusy, "/dev/ttyUSB0", "", ""}),
         "El puerto /dev/ttyUSB0 est\xE1 ocupado por otro programa. Ci\xE9rrelo y vuelva a intentarlo.\n"
         "hardware not found"},
        {"test, silent device",
         LinkFailed(ControllerOperation::Test, {LinkFailureCause::NoAnswer, "/dev/ttyUSB0", "", ""}),
         "El dispositivo del puerto /dev/ttyUSB0 no responde.\nhardware not found"},
        {"long answer cut",
         LinkFailed(ControllerOperation::Learn,
                    {LinkFailureCause::WrongIdentification, "/dev/ttyS0", "", std::string(50, 'x')}),
         "El dispositivo del puerto /dev/ttyS0 no es el controlador esperado: respondi\xF3 \xAB" +
             std::string(40, 'x') + "...\xBB en lugar de \xABQMT471 2012.02.07\xBB.\nhardware not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ControllerFailureMessage(c.failure), c.message);
    }
}

TEST(ControllerTexts, CountsAndDurations)
{
    EXPECT_EQ(LineCountText(1), "1 l\xEDnea");
    EXPECT_EQ(LineCountText(0), "0 l\xEDneas");
    EXPECT_EQ(DurationText(499), "0 s");
    EXPECT_EQ(DurationText(32400), "32 s");
    EXPECT_EQ(DurationText(125000), "2 min 5 s");
    EXPECT_EQ(WrittenStatusText(264, 32000), "Programa grabado: 264 l\xEDneas en 32 s");
    EXPECT_EQ(ReadStatusText(1, 4600),
              "Programa le\xED"
              "do: 1 l\xEDnea en 5 s");
    EXPECT_EQ(TestedStatusText("N12", std::nullopt, 900), "Probado N12 en 1 s");
    EXPECT_EQ(TestedStatusText("B2", 264, 33000), "Programa grabado (264 l\xEDneas) y probado B2 en 33 s");
    EXPECT_EQ(ControllerContentWarning(ControllerContent::Untouched), "");
}

} // namespace
