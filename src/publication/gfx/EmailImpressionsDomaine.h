#pragma once

#include "printing/lists/GestionnaireEmailProfCours.h"
#include "publication/gfx/WinImpressionEmail.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TQRVCLReport;

// The e-mailing of the domain's sheet prints: the texts of each print's mails and the managers that give each
// teacher the pages of his own sheet, and the typed addresses a copy with his name in the texts.

// The service sheets' mails: to the teachers and to typed addresses, "Vos états de services" by default.
class TOptionsEmailVS : public TOptionsEmail {
public:
    TOptionsEmailVS();
};

class TGestionnaireEmailVS : public TGestionnaireEmail {
public:
    using TGestionnaireEmail::TGestionnaireEmail;

    // Pages premiere to derniere (from 1) hold the teacher's sheet; false, nothing kept, for a teacher already
    // entered or no page.
    bool EntrerPages(const TProfesseurEmail& professeur, uint32_t premiere, uint32_t derniere);
    // Filed as "REPORT%.3d.gif" under each teacher whose sheet holds the page.
    void RecevoirPage(int32_t page, std::string_view gif) override;
    // Per teacher, in the order of his first page: the typed addresses' mail, then his own.
    void ComposerCourriers() override;

private:
    struct TPagesProfesseur {
        TProfesseurEmail Professeur;
        std::vector<uint32_t> Pages; // sorted
    };
    const TPagesProfesseur* Chercher(uint32_t professeur) const;
    std::vector<TPagesProfesseur> FPagesParProfesseur;
};

// The teachers' meeting timetables' mails: to the teachers and to typed addresses, no body by default.
class TOptionsEmailRencontreProfesseur : public TOptionsEmail {
public:
    TOptionsEmailRencontreProfesseur();
    // The kinds and texts of a first use, which a layout's stored options then override.
    void DefinirDefauts();
};

class TGestionnaireEmailProfesseur : public TGestionnaireEmail {
public:
    using TGestionnaireEmail::TGestionnaireEmail;

    // Page n (from 1) is the teacher's.
    void AssocierPage(uint32_t page, uint32_t professeur);
    // Filed as "REPORT%.3d.gif" under the teacher of the page; a page no teacher holds is dropped.
    void RecevoirPage(int32_t page, std::string_view gif) override;
    // Per teacher, in the order of his first page: the typed addresses' mail, then his own when he has an
    // address.
    void ComposerCourriers() override;

private:
    // The teacher of each page, 0 for none; index 0 unused.
    std::vector<uint32_t> FPagesProfesseurs;
};

// The parents' plannings' mails: to the guardians and to typed addresses, no body by default.
class TOptionsEmailRencontre : public TOptionsEmail {
public:
    TOptionsEmailRencontre();
    // The kinds and texts of a first use, which a layout's stored options then override.
    void DefinirDefauts();
};

class TGestionnaireEmailRencontre : public TGestionnaireEmail {
public:
    using TGestionnaireEmail::TGestionnaireEmail;

    // Page n (from 1) is the guardian's.
    void AssocierPage(uint32_t page, uint32_t responsable);
    // Filed as "REPORT%.3d.gif" under the guardian of the page; a page outside the pages recorded or that no
    // guardian claimed is dropped.
    void RecevoirPage(int32_t page, std::string_view gif) override;
    // Per guardian, in the order of his first page: the typed addresses' mail naming him, then his own.
    void ComposerCourriers() override;

private:
    // The guardian of each page, 0 for none; index 0 unused.
    std::vector<uint32_t> FPagesResponsables;
};

// The report's prepared pages handed to the manager as pictures (the pages freed after), then its mails composed
// and, when there are some, sent: the number composed.
size_t EnvoyerPagesDuRapport(TQRVCLReport& rapport, TGestionnaireEmail& gestionnaire);
