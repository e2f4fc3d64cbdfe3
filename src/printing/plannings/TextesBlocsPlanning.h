#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <vector>

struct TEtatPlanning;

// The texts of a planning block: one record per text group (a lead resource and the resources listed with
// it), measured in the block's rectangle at the body font, reduced step by step, laid out one item a line or
// packed, or replaced by a reference number listed apart.

struct TTexteBloc {
    QString Matiere;               // empty with SansMatiere
    uint32_t Occurrences = 0;      // room occurrences shown after the subject
    std::vector<QStringList> Noms; // by genre, the lead's name first in its genre
    QString Site, Libelle;
    QString Ponderation; // its label
    double CoefficientPonderation = 0;
    QString Alternance; // the code shown, empty when none
    uint32_t Renvoi = 0;
    bool Debordement = false;
    // The position in Noms of the names written in italics (the rooms; the classes in a planning of rooms),
    // -1 for none.
    int32_t RangSalles = -1;

    // ---- what the names come from (ConstructionTextesBloc) ----
    uint8_t GenrePrincipal = 0;
    uint32_t RessourcePrincipale = 0;
    bool AvecPrincipale = false; // the lead's name is shown
    // A teacher's group name differs from the record's: the teacher's name carries it, the groups are not listed.
    bool GroupeDifferent = false;
    QString NomGroupe;                        // shown in place of the lead's members
    std::vector<uint32_t> Listes[5];          // the listed records by genre, sorted, without the lead
    uint8_t AlternanceBloc = 2;               // the block's half
};

// Width of a text at a font height, bold or not.
using TMesureTexteBloc = std::function<int32_t(const QString& texte, int32_t hauteur, bool gras)>;
// On the printer canvas, each (font face, text, height, weight) measured once for the measurer's life: a
// print takes one measurer for its run.
TMesureTexteBloc MesureImprimante();

// The weighting is drawn only when its coefficient is not 1.
bool PonderationDessinee(const TTexteBloc& texte);
// The subject line: the label, " [", occurrences, "]" (or "[", occurrences, "]" alone).
QString LigneMatiere(const TTexteBloc& texte);
// The alternation code shown: none with SansAlternance, nor for the standard alternation of the course's
// periodicity over all weeks.
QString AlternanceAffichee(const QString& code, bool sansAlternance, bool toutesSemaines, bool standard);

// The lines of the simple layout (one item a line, names of a genre running on while narrower than `largeur`)
// and of the packed one (items run together).
QStringList LignesSimples(const std::vector<TTexteBloc>& textes, int32_t largeur, int32_t hauteur,
                          const TEtatPlanning& etat, const TMesureTexteBloc& mesure);
QStringList LignesReparties(const std::vector<TTexteBloc>& textes, int32_t largeur, int32_t hauteur,
                            const TMesureTexteBloc& mesure);

struct TMesureBloc {
    bool Ajuster = false;  // reduce the font and measure again
    bool Repartir = false; // the simple layout holds
    int32_t Decalage = 0;  // of the first line
};
// The texts measured in (x1, y1)–(x2, y2) at HauteurPolice of `etat`, which the fitting may lower; a block
// whose texts cannot hold gets its reference mark (`tailleGroupe` courses in its group). `alternance` is the
// block's half; `avecHoraire` whether it writes its times.
TMesureBloc MesurerTextesBloc(std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1, int32_t y2,
                              uint8_t alternance, bool avecHoraire, bool horairesDiscontinus, size_t tailleGroupe,
                              TEtatPlanning& etat, const TMesureTexteBloc& mesure);
// The reference mark from record `depuis` on: the next number, or the overflow of a large group.
void MarquerRenvoi(std::vector<TTexteBloc>& textes, size_t depuis, size_t tailleGroupe, TEtatPlanning& etat);

// The mark of a block whose texts are listed apart: "..." when several grids share the page or for the
// plannings of resources, else the number in brackets.
QString TexteMarqueRenvoi(uint32_t renvoi, const TEtatPlanning& etat);
// Whether a line is made of the record's room names (written in italics): it occurs in the names of the
// rooms' list, each followed by a space.
bool EstNomDeSalle(const TTexteBloc& texte, const QString& ligne);

// The packed layout as drawn: each line's pieces, the subject in bold followed by its separator, the names
// of the rooms' list in italics, the rest regular.
struct TMorceauLigne {
    QString Texte;
    bool Gras = false, Italique = false;
    bool operator==(const TMorceauLigne&) const = default;
};
using TLigneComposee = std::vector<TMorceauLigne>;
// The first of ",", "-", "_", "|", "/" and "\" that the subject does not hold; "&" when it holds them all.
QChar SeparateurMatiere(const QString& matiere);
std::vector<TLigneComposee> LignesComposees(const std::vector<TTexteBloc>& textes, int32_t largeur, int32_t hauteur,
                                            const TMesureTexteBloc& mesure);

// The simple layout drawn from `decalage`: each line centred (left-aligned when wider), the subject in bold,
// capped to the block's height and cut to its width; then the reference mark of the first record that has one.
void DessinerTextesBloc(const std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1, int32_t decalage,
                        int32_t y2);

// ---- corner labels: a block's start and end times and its alternation code ----

// The box of a label of `largeur` × `hauteur` at a block's corner (inside the margins), and whether it is
// whole: a box that would run past the top (or the left) of the page is clipped there, then only filled.
struct TEtiquetteCoin {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Entiere = true;
    bool operator==(const TEtiquetteCoin&) const = default;
};
// Its top left at (x, y).
TEtiquetteCoin BoiteHautGauche(int32_t largeur, int32_t hauteur, int32_t x, int32_t y);
// Its bottom left at (x, y).
TEtiquetteCoin BoiteBasGauche(int32_t largeur, int32_t hauteur, int32_t x, int32_t y);
// Its top right at (x, y).
TEtiquetteCoin BoiteHautDroite(int32_t largeur, int32_t hauteur, int32_t x, int32_t y);
// At HauteurPolice: the box filled with the current brush, then, when whole, the text written in it and the
// box framed. Nothing with BlocsVides; the font left at HauteurPolice.
void EtiquetteHautGauche(const QString& texte, int32_t x, int32_t y);
void EtiquetteBasGauche(const QString& texte, int32_t x, int32_t y);
void EtiquetteHautDroite(const QString& texte, int32_t x, int32_t y);

// The packed layout drawn from `decalage`, each line centred; then the reference mark, one line lower in a
// half block (`alternance` 0 or 1).
void DessinerTextesRepartis(const std::vector<TTexteBloc>& textes, int32_t x1, int32_t x2, int32_t y1,
                            int32_t decalage, int32_t y2, uint8_t alternance = 2);
