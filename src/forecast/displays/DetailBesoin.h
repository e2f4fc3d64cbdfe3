#pragma once

// The needs of one discipline as the needs detail shows them: a tree of levels, subjects (one per level,
// subject and modality of election) and structure lines, with the hours taught and weighted and the numbers of
// classes and groups of each subject.

#include <cstdint>
#include <string>
#include <vector>

struct TLigneBesoin {
    uint32_t Niveau = 0;
    // Position of the subject in the subject index by code (from 1); 0 on a level line.
    uint32_t PositionMatiere = 0;
    double HeuresPonderees = 0; // days
    double HeuresEnseignees = 0;
    // By forecast class: the class structure; by MEF: the class or group slot; 0 on level and subject lines.
    uint32_t Structure = 0;
    uint32_t NombreClasses = 0;
    uint32_t NombreGroupes = 0;
    bool EstGroupe = false;
    uint8_t Modalite = 0;
    bool Visible = false;

    bool EstNiveau() const { return PositionMatiere == 0; }
    bool EstMatiere() const { return PositionMatiere != 0 && (NombreClasses != 0 || NombreGroupes != 0); }
    bool EstStructure() const { return !EstNiveau() && !EstMatiere(); }
};

class TDetailBesoin {
public:
    // Mode 1: from the forecast classes' structures of the discipline; 0: from its class and group slots.
    void Construire(uint32_t discipline, uint8_t modeCalcul);
    uint8_t Mode() const { return FMode; }
    // The lines shown, in order: each level followed by its subjects, an expanded subject by its structures.
    size_t NombreLignesVisibles() const;
    const TLigneBesoin* LigneVisible(size_t ligne) const;
    const std::vector<TLigneBesoin>& Lignes() const { return FLignes; }
    // On a subject line, shows or hides its structure lines; false elsewhere.
    bool Basculer(size_t ligneVisible);
    // Column "2" of a line.
    std::string TexteStructure(const TLigneBesoin& ligne) const;

private:
    void Trier();

    uint8_t FMode = 0;
    std::vector<TLigneBesoin> FLignes;
};

// The teachers who bring hours to a discipline, definitive or provisional: named, not "non désigné", those
// without discipline counted in the first discipline as the TRMD counts them; a teacher whose status record is
// gone counts in both. In the teachers' name order (index 3), with the totals.
struct TApportsDiscipline {
    std::vector<uint32_t> Professeurs;
    double AHE = 0; // days
    double Decharge = 0;
    double Service = 0;
    // The services less the discharges, not limited at 0.
    double Apport = 0;
};
TApportsDiscipline ConstruireApportsDiscipline(uint32_t discipline, bool provisoires);
// The hours a teacher brings: the service less the discharge, empty when the discharge exceeds the service.
std::string TexteApportProfesseur(double service, double decharge);

// "(S)", "(O)", "(F)", "(N)" or "(X)" for the modalities 1 to 5, else empty.
std::string TexteModaliteBesoin(uint8_t modalite);
