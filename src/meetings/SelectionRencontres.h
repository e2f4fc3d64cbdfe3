#pragma once

// The meeting selection context: the meetings the user selected (in the grid, the planning or the lists), their
// total length, and the rows of the five sections of the meeting sheet (the subjects, teachers, students,
// guardians and rooms of the selected meetings), each row counting the selected meetings behind it. One
// program-wide context is the selection every meetings window shows; the meeting extraction keeps contexts of
// its own. Rows are counted from 1 over all sections; each section starts with its title row (object 0).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace SectionRencontre {
constexpr uint8_t Matiere = 0, Professeur = 1, Eleve = 2, Responsable = 3, Salle = 4, Nombre = 5;
} // namespace SectionRencontre

struct TNoeudRencontres {
    uint32_t Objet = 0; // 0 for the section's title row
    uint8_t Section = 0;
    uint32_t Nombre = 0; // selected meetings naming the object; 1 for a title row
};

class TSelectionRencontres {
public:
    // Emptied for no session: the five title rows.
    TSelectionRencontres();

    // The session kept and the meetings emptied (the rows left as they are).
    void Initialiser(uint32_t session);
    // Everything emptied for the session, then a title row for each section in order.
    void Vider(uint32_t session);
    // `nombre` added to the row of the object in the section, made after the section's last row when missing.
    void AjouterNoeud(uint32_t objet, uint32_t nombre, uint8_t section);
    // `nombre` taken from it; at 0 the row goes.
    void RetirerNoeud(uint32_t objet, uint32_t nombre, uint8_t section);
    // The meeting selected (unselected), with its subject, teacher, student, each of its guardians and its
    // teacher's room in the session counted; false when it already was (was not) or does not exist. The current
    // meeting record kept.
    bool AjouterRencontre(uint32_t rencontre);
    bool RetirerRencontre(uint32_t rencontre);
    // The selected meetings the displays shown do not show leave (`ElaguerSelection`).
    void Elaguer();

    uint32_t Session() const { return FSession; }
    int32_t DureeTotale() const { return FDureeTotale; }
    // The selected meetings, ascending.
    const std::vector<uint32_t>& Rencontres() const { return FRencontres; }
    bool Contient(uint32_t rencontre) const;
    uint32_t NombreNoeuds() const { return FNombreNoeuds; }
    uint32_t PremiereLigneSection(uint8_t section) const { return FPremiereLigne.at(section); }
    uint32_t NombreNoeudsSection(uint8_t section) const { return uint32_t(FSections.at(section).size()); }
    // The row at the 1-based position, null past the end; in the meeting sheet's lists (a list a section), the
    // row `ligne` once the rows of the first k sections are passed.
    const TNoeudRencontres* NoeudALaLigne(uint32_t ligne) const;
    const TNoeudRencontres* NoeudALaLigneDesListes(uint32_t ligne, uint8_t k) const;
    const TNoeudRencontres* ChercherNoeud(uint32_t objet, uint8_t section) const;
    // The row of the first node from row `depuis` on for which the test answers true; 0 when none.
    uint32_t ChercherNoeudSi(uint32_t depuis, const std::function<bool(const TNoeudRencontres&)>& test) const;
    // The section whose rows hold the row (rows from section 4's first on are section 4), and whether the row is
    // its title row.
    uint8_t SectionDeLigne(uint32_t ligne, bool& titre) const;

private:
    // The objects of each section in their order of insertion, the title first; where each stands.
    std::array<std::vector<TNoeudRencontres>, SectionRencontre::Nombre> FSections;
    std::array<std::unordered_map<uint32_t, uint32_t>, SectionRencontre::Nombre> FPositions;
    std::array<uint32_t, SectionRencontre::Nombre> FPremiereLigne{};
    uint32_t FNombreNoeuds = 0;
    uint32_t FSession = 0;
    int32_t FDureeTotale = 0;
    std::vector<uint32_t> FRencontres;
};

// The program's context, the selection every meetings window shows.
TSelectionRencontres& SelectionRencontres();

// The key of a section's title: "WinRbRctMatiere", "WinRbRctProfesseur", "WinRbRctEleve" ("WinRbRctEleveAsterix"
// for the column kind 3), "WinRbRctResponsable", "WinRbRctSalle"; empty for another section.
std::string TitreSection(uint8_t section, uint8_t genreColonne);

// Without `garder` the context emptied for the current meeting's session first; then the current meeting added,
// the current record kept, and the main window's teachers and students those of the context's meetings.
void ChoisirRencontreCourante(bool garder, TSelectionRencontres& contexte);
// The teachers (the students) of the context's meetings made the main window's selection.
void SelectionnerProfesseursDesRencontres(const TSelectionRencontres& contexte);
void SelectionnerElevesDesRencontres(const TSelectionRencontres& contexte);

// The display tests of the pruning, for meeting n: it concerns none of the resources the displays show (the
// first selected teacher; the first selected student's guardians by the guardian tab; in the meetings genre the
// resources of the grid, else those of the context's first meeting); its teacher (its student) is not selected.
bool RencontreHorsRessourceAffichee(uint32_t rencontre, const TSelectionRencontres& contexte);
bool RencontreHorsSelection(uint32_t rencontre);
