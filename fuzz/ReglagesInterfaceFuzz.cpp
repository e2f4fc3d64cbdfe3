// Feeds arbitrary bytes to the readers of the program's settings file above the XML loader: the version and
// options of the application, the workgroups' element with their colour sets. Whatever was read is written
// back whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <QApplication>

#include "framework/base/ErreurStatut.h"
#include "framework/files/UtilitaireXML.h"
#include "shell/ApplicationVok.h"
#include "shell/InscriptionInterface.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "startup/UnitesDuNoyau.h"

namespace {
TApplicationVok* Application = nullptr;
TGroupesDeTravailVOK* Groupes = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(*argc, *argv);
    InscrireUnitesDuNoyau();
    InscrireUnitesDeLInterface();
    // At exit the application goes before the statics made so far, as at the end of main(): its post routine
    // (the printers' release) still finds the printers' list.
    std::atexit([] { delete application; });
    static TApplicationVok vok;
    static TGroupesDeTravailVOK groupes;
    groupes.CreerGroupesDeTravail(false);
    vok.LecteurGroupesDeTravail = [](TNoeudXML element, const std::string&) { return Groupes->LireXML(element); };
    Application = &vok;
    Groupes = &groupes;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TDocumentXML document;
    try {
        document.ChargerTexte(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EXMLError&) {
        return 0;
    }
    const TNoeudXML racine = document.DocumentElement();
    std::string version;
    std::unique_ptr<TErreurStatut> statut(Application->LireVersionParametres(racine, version));
    std::unique_ptr<TErreurStatut>(Application->LireOptions(racine));
    std::unique_ptr<TErreurStatut>(Application->LireGroupesDeTravail(racine, version));
    // The element itself, whatever the root is called, and a colour set read from it.
    std::unique_ptr<TErreurStatut>(Groupes->LireXML(racine));
    TJeuxCouleurs jeu = JeuxCouleursPredefinis()[0];
    std::unique_ptr<TErreurStatut>(LireJeuxCouleursXML(racine, jeu));

    std::unique_ptr<TDocumentXML> ecrit;
    std::unique_ptr<TErreurStatut> cree(TUtilitaireXML::CreerDocument(ecrit));
    if (cree != nullptr)
        std::abort();
    TNoeudXML nouvelle = TUtilitaireXML::InitialiserDocument(*ecrit, "VOK");
    if (std::unique_ptr<TErreurStatut>(Groupes->EcrireXML(nouvelle)) != nullptr)
        std::abort();
    if (std::unique_ptr<TErreurStatut>(EcrireJeuxCouleursXML(nouvelle, "JEUCOULEURS", jeu)) != nullptr)
        std::abort();
    return 0;
}
