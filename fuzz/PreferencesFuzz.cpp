// Feeds arbitrary bytes to the reader of a base's preferences file, with every owner of a block that the
// program registers: it never reads past the bytes nor allocates by a stored count, and what it reads is
// written back whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QApplication>

#include "framework/base/Streams.h"
#include "shell/InscriptionInterface.h"
#include "shell/Preferences.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(*argc, *argv);
    InscrireUnitesDuNoyau();
    InscrireUnitesDeLInterface();
    // At exit the application goes before the statics made so far, as at the end of main(): its post routine
    // (the printers' release) still finds the printers' list.
    std::atexit([] { delete application; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TMemoryStream flux;
    flux.Write(data, static_cast<int32_t>(size));
    flux.SetPosition(0);
    LirePreferences(&flux);
    TMemoryStream ecrit;
    if (!EcrirePreferences(&ecrit))
        std::abort();
    return 0;
}
