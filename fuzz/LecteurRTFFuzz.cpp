// Feeds arbitrary bytes to the reader of letter files (templates and archives, imported or found in shared
// folders): the header of the version the bytes give, then our RTF reader on the rest. A read ends inside the
// bytes, nests no deeper than its cap and refuses with a place inside them; what it accepts is written in our
// form, which reads back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>

#include "publication/gfx/EcrivainRTF.h"
#include "publication/gfx/LecteurRTF.h"
#include "publication/gfx/WinCourrier.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    std::atexit([] { delete application; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TEnteteCourrier entete;
    size_t debut = 0;
    std::string erreur;
    const bool enTete = LireEnteteCourrier(std::span<const uint8_t>(data, size), entete, debut, erreur);
    if (enTete != erreur.empty())
        std::abort();
    if (enTete && (debut > size || EcrireEnteteCourrier(entete).size() != TailleEnteteCourrier))
        std::abort();
    // Without a header the bytes go to the RTF reader whole.
    const std::string_view rtf(reinterpret_cast<const char*>(data) + debut, size - debut);
    QTextDocument document;
    LecteurRTF lecteur(document);
    if (!lecteur.Lire(rtf)) {
        if (lecteur.Erreur().empty() || lecteur.PositionErreur() > rtf.size() || !document.isEmpty())
            std::abort();
        return 0;
    }
    const std::string ecrit = EcrivainRTF::Ecrire(document);
    QTextDocument relu;
    LecteurRTF relecture(relu);
    if (!relecture.Lire(ecrit) || EcrivainRTF::Ecrire(relu) != ecrit)
        std::abort();
    return 0;
}
