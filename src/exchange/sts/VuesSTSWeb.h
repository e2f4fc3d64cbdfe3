#pragma once

#include "framework/base/ErreurStatut.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// The exchange files are tens of megabytes at most; anything larger is refused before it is parsed.
constexpr std::uintmax_t TailleMaxDocumentSTSWeb = 64u * 1024u * 1024u;

// An exchange file shown in the browser: turned by the stylesheets of the data folder's "xslt" into a
// data page and a menu page, written in the user's own folder.
class TVuesSTSWeb {
public:
    TVuesSTSWeb() = delete;

    static constexpr TypeStatutErreur StatutJournal = Statut({seErreur, seAJournaliser});   // 68
    static constexpr TypeStatutErreur StatutAffichage = Statut({seErreur, seAAfficher});    // 132

    // Whether the file is a file given by the ministry to the timetable (root "STS_EDT"). False for an
    // empty path; a file that cannot be read also gives the error, when asked.
    static bool EstFichierImport(const std::string& chemin, std::unique_ptr<TErreurStatut>* erreur = nullptr);

    // The text the stylesheet makes of the document; with an associated import file, the stylesheet's
    // parameter "nomDocumentImportAssocie" names it.
    static std::optional<std::string> Transformer(const std::string& document, const std::string& feuille,
                                                  const std::string& associe, std::unique_ptr<TErreurStatut>& erreur);

    // "donnees.html" then "menu.html" into the folder, with the import or the export stylesheets; the
    // menu's path on success. A failure stops there: the pages written before it stay.
    static std::unique_ptr<TErreurStatut> Ecrire(const std::string& document, bool import, const std::string& associe,
                                                 const std::filesystem::path& dossier, std::filesystem::path& menu);

    // The stylesheets' folder, and the user's folder of the pages (created on demand for the user alone;
    // empty when it cannot be made).
    static std::filesystem::path DossierFeuilles();
    static std::filesystem::path DossierPages();
};
