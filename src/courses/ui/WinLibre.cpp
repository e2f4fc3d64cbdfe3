/*
 * Lets the user pick teachers, groups, classes, parts or rooms for the courses being edited, in
 * the shared selection window, and hands the choice on to be applied. EditerRessourceCoursCourant
 * first fills EtatEditionCours, because the mode and the edited resource are read back from there
 * when ChoisirRessourceLibre sets up the window and DisposerColonnesRessourceLibre builds its
 * columns. While the window is open, the column callbacks draw from the row table and
 * RessourcesChoisies reads the selected rows; the courses are changed after it has closed. The row
 * table has one current row, moved by drawing, editing and reading alike, so code here positions
 * it just before use and keeps no row across such a call.
 */
#include "courses/ui/WinLibre.h"
#include "model/courses/LectureCours.h"
#include "model/records/Professeurs.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "courses/ui/FicheCours.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffMatiere.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Salles.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cstdlib>

namespace win_libre {
namespace {

QString Texte(const std::string& cle) { return QString::fromStdString(TraduireCle(cle)); }

// Index of a resource kind in TableOptionsSelection, also the type given to the window's Preparer:
// the kind plus 2, so kind 0 gives 2. Kinds above Salle share type 6.
uint8_t TypeDeGenre(uint8_t genre) { return genre <= GenreRessource::Salle ? uint8_t(genre + 2) : uint8_t(6); }

// Read afresh at each call, so the edit state must hold the right mode before the window is set
// up.
uint8_t Mode() { return EtatEditionCours().ModeEditionCours; }

// A merge counts as a creation for the occurrence rules below.
bool Creation(uint8_t mode) { return mode == ModeEdition::Creation || mode == ModeEdition::Fusion; }

// True if at least one bit from de to a, both included, is set. Bits count from 0 and must stay
// within 0 to 63, the width of the shifted value; a range with de greater than a answers false.
bool Contient(uint64_t diagnostics, int32_t de, int32_t a)
{
    for (int32_t k = de; k <= a; ++k)
        if ((diagnostics >> k) & 1u)
            return true;
    return false;
}

constexpr int32_t LargeurMarque = 20;

// The row of a list row, current in the row table; heading rows of the grouped layout answer false.
const LigneSelection* Ligne(TVokStringList* l, int32_t ligne)
{
    const int32_t n = ligne - l->FixedRows() + 1;
    if (GroupementLignesSelection().Groupee && EstLigneEnTete(n))
        return nullptr;
    // The pointer leads into the shared table, not to a copy: read what is needed before the table
    // is positioned again.
    return PositionnerSurLigneListe(n) ? TableLignesSelection() : nullptr;
}

// Same row arithmetic as Ligne, but the table's current row does not move.
bool EnTeteGroupee(TVokStringList* l, int32_t ligne)
{
    return GroupementLignesSelection().Groupee && EstLigneEnTete(ligne - l->FixedRows() + 1);
}

// The row that stands for "no resource": it carries its kind's nameless resource and no calendar.
// Both tests are needed, as callers leave its diagnostics and its room details blank.
bool EstLigneAucun(const LigneSelection& r) { return r.Calendrier == 0 && r.Article == RessourceSansNom(r.Genre); }

void Fond(QPainter& p, const QRect& r, TColor couleur) { p.fillRect(r, QCouleur(couleur)); }

} // namespace
} // namespace win_libre

using namespace win_libre;

bool CoursEditeEstPlace()
{
    // One placed course is enough for the whole selection to count as placed. Courses that cannot
    // be read are passed over, and an empty list answers false.
    const TListeCardinaux& cours = ContexteEnEdition().Cours;
    for (uint32_t i = 0; i < cours.Nombre; ++i)
        if (TCours t{}; LireCours(cours.Elements[i], t) && CoursEstPlace(t))
            return true;
    return false;
}

std::string CleTitreRessourceLibre(uint8_t genre, uint8_t mode, bool coursEditePlace)
{
    // Indexed by resource kind, so the order of the keys must follow the values of GenreRessource.
    static const char* const singuliers[] = {"WinLibreProfesseur", "WinLibreGroupe", "WinLibreClasse",
                                             "WinLibrePartieDivision", "WinLibreSalle"};
    // Kinds beyond Salle are brought back to it, which keeps the index inside the table.
    const uint8_t g = std::min<uint8_t>(genre, GenreRessource::Salle);
    std::string cle = singuliers[g];
    // The plural key is the singular one with an "s": kind 0 with a placed course in Cours mode
    // gives "WinLibreProfesseurs", and "WinLibreProfesseur" in the other modes. A key added to the
    // table therefore needs both forms in the dictionary.
    if (mode == ModeEdition::Cours && coursEditePlace)
        cle += "s";
    return cle;
}

std::string TitreGroupeCalendrier(uint8_t genre, uint32_t rang)
{
    const std::string libelle = LibelleDuCalendrier(CalendrierDuRang(rang));
    // Column shared by the three key tables below; a kind that is neither group nor class reads as
    // part.
    const int32_t i = genre == GenreRessource::Groupe ? 0 : genre == GenreRessource::Classe ? 1 : 2;
    static const char* const trimestriels[] = {"WinLibreGroupesTrimestriels", "WinLibreClassesTrimestrielles",
                                               "WinLibrePartiesTrimestrielles"};
    static const char* const semestriels[] = {"WinLibreGroupesSemestriels", "WinLibreClassesSemestrielles",
                                              "WinLibrePartiesSemestrielles"};
    static const char* const autres[] = {"WinConstGroupes", "WinConstClasses", "WinConstParties"};
    // The calendar is recognised by its label, compared with the translated text, so the
    // whole-phrase titles appear when the label equals the dictionary's wording exactly. Other
    // calendars get the plain plural followed by their label.
    if (libelle == TraduireCle("WinCalendrierTrimestriel"))
        return TraduireCle(trimestriels[i]);
    if (libelle == TraduireCle("WinCalendrierSemestriel"))
        return TraduireCle(semestriels[i]);
    return TraduireCle(autres[i]) + " " + libelle;
}

// Whether the room list gets its occurrence column: when creating or merging, or when adding a
// room to unplaced courses. Replacing a room, or editing placed courses, leaves it out.
bool AvecOccurrencesAjoutees(uint8_t mode, bool coursEditePlace, bool remplacement)
{
    return Creation(mode) || (mode == ModeEdition::Cours && !coursEditePlace && !remplacement);
}

// Also tested again when a cell is about to be edited, not just when the columns are laid out.
bool OccurrencesModifiables(uint8_t mode, bool coursEditePlace) { return Creation(mode) || !coursEditePlace; }

// Turns typed text into a number of occurrences. False means the text is no whole number and
// stockee is untouched; true means stockee was set, even if the number had to be corrected after a
// message. With 5 free, "3 " stores 3, "7" and "-2" store 5, "0" stores 1, and "3a" or an empty
// text is refused.
bool SaisirOccurrencesAjoutees(const std::string& texte, int32_t libres, int32_t& stockee)
{
    std::string t = texte;
    // Trailing blanks go first because strtol stops at them, and the test on the end of the text
    // would then refuse "3 ".
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.pop_back();
    char* fin = nullptr;
    // A number too long for a long comes back from strtol as its largest or smallest value, so it
    // falls into the out-of-range case below.
    const long valeur = t.empty() ? 0 : std::strtol(t.c_str(), &fin, 10);
    if (t.empty() || fin == nullptr || *fin != '\0')
        return false;
    // A negative number counts as greater than the free occurrences.
    if (valeur < 0 || valeur > libres) {
        AfficherMessage(true, TraduireCle("WinLibreSaisirNombreInferieurOuEgal") + " " + std::to_string(libres),
                        TraduireCle("WinLibreNbOccurrenceTropGrand"), true, 0, BoutonsMessage::OK, 3);
        stockee = libres;
    } else if (valeur == 0) {
        AfficherMessage(true, TraduireCle("WinLibreNbOccurrencePasInferieurA1"), std::string(), true, 0,
                        BoutonsMessage::OK, 3);
        stockee = 1;
    } else {
        stockee = int32_t(valeur);
    }
    return true;
}

// ---- Cells ----

std::string TexteNomRessourceLibre(const LigneSelection& l)
{
    // A teacher with the first name: two teachers may share a surname.
    std::string nom = l.Genre == GenreRessource::Professeur ? NomCompletProfesseur(l.Article, 2)
                                                             : NomRessourceEx(l.Genre, l.Article, 0, 0);
    // Rooms have the name of their group of rooms appended, so the text may be longer than the
    // bare name.
    if (l.Genre == GenreRessource::Salle)
        nom += NomGroupeDeSalles(l.Article, true, true);
    return nom;
}

void DessinerNomRessourceLibre(QPainter& p, const QRect& r, const LigneSelection& l, const TCelluleRessourceLibre& c)
{
    // Font and pen changed below must not reach the next cell; the restore at the end undoes them
    // for each branch.
    p.save();
    QFont police = p.font();
    // The order of the cases matters: the "none" row is settled before its nameless article could
    // be looked up as a real one, and a partition row before the test on its kind.
    if (c.LigneAucun) {
        // The word for "none" agrees in gender with the kind: masculine for teachers and groups,
        // feminine for the others.
        const bool masculin = l.Genre == GenreRessource::Professeur || l.Genre == GenreRessource::Groupe;
        DessinerTexteCellule(p, r, 3, 2, Texte(masculin ? "WinLibreAucun" : "WinLibreAucune"), DT_LEFT | DT_SINGLELINE);
    } else if (l.EstPartition != 0) {
        police.setItalic(true);
        police.setBold(c.Groupee);
        p.setFont(police);
        DessinerTexteCellule(p, r, 3, 2, QString::fromStdString("   " + NomPartition(l.Article)), DT_LEFT | DT_SINGLELINE);
    } else if (l.Genre == GenreRessource::Partie) {
        // A swatch of the partition's colour, then the part's name.
        const QRect carre(r.left() + 24, r.top() + 5, 5, 7);
        p.fillRect(carre, QCouleur(TColor(CouleurPartiesPartition(PartitionDePartie(l.Article)))));
        police.setItalic(true);
        police.setBold(c.Groupee);
        p.setFont(police);
        // Blue marks a part that can be taken. Compatibility counts in the grouped layout alone,
        // and a selected row is white in either case.
        const bool bleu = l.Selectionnable != 0 && (!c.Groupee || l.Compatible != 0);
        p.setPen(c.Selectionnee ? QColor(Qt::white) : bleu ? QColor(Qt::blue) : QColor(Qt::gray));
        QRect texte = r;
        // The swatch covers 24 to 28 pixels from the cell's left edge, so the text starts at 29.
        texte.setLeft(carre.right() + 1);
        EcrireTexteCellule(p, texte, 0, 2, QString::fromStdString(" " + NomPartie(l.Article, 0).substr(0, 17)),
                           DT_LEFT | DT_SINGLELINE);
    } else {
        QRect texte = r;
        // The right-hand 20 pixels are kept for the "+" of rows with sub-rows. In a cell covering
        // pixels 0 to 164, the name may run to 144 and the mark takes 145 to 164. The space is
        // kept even without a mark, so names are cut at the same place on each row.
        texte.setRight(r.right() - LargeurMarque);
        // Unavailable rows are grey, bold and italic. Grey wins over the room's own text colour,
        // which is also dropped on a selected row; a colour of 0 means the room has none.
        const bool gris = l.Selectionnable == 0 || (c.Groupee && l.Compatible == 0);
        police.setBold(gris || c.Groupee);
        police.setItalic(gris);
        p.setFont(police);
        if (gris)
            p.setPen(Qt::gray);
        else if (l.Genre == GenreRessource::Salle && !c.Selectionnee && l.CouleurTexte != 0)
            p.setPen(QCouleur(TColor(l.CouleurTexte)));
        EcrireTexteCellule(p, texte, 3, 2, QString::fromStdString(TexteNomRessourceLibre(l)), DT_LEFT | DT_SINGLELINE);
        if (l.AvecSousLignes != 0)
            EcrireTexteCellule(p, QRect(r.right() - LargeurMarque + 1, r.top(), LargeurMarque, r.height()), 0, 2,
                               QStringLiteral("+"), DT_CENTER | DT_SINGLELINE);
    }
    p.restore();
}

void DessinerGroupeOuEffectif(QPainter& p, const QRect& r, const LigneSelection& l)
{
    const QRect texte = r.adjusted(5, 0, -5, 0);
    // A resource with several occurrences shows the group mark whatever its kind, and no capacity.
    // After this test, kinds other than rooms leave the cell empty.
    if (NombreDOccurencesRessource(l.Genre, l.Article) > 1) {
        EcrireTexteCellule(p, texte, 0, 2, Texte("WinLibreGr"), DT_LEFT | DT_SINGLELINE);
        return;
    }
    if (l.Genre != GenreRessource::Salle)
        return;
    const int32_t capacite = CapaciteSalle(l.Article);
    // Capacity 0 is shown as a dash, not as a number.
    if (capacite == 0) {
        EcrireTexteCellule(p, texte, 0, 2, QStringLiteral(" - "), DT_LEFT | DT_SINGLELINE);
        return;
    }
    QRect chiffre = texte;
    // Two values are in play: the sign of the row's Capacite tells whether the room is too small,
    // while the number written is the room's own capacity from CapaciteSalle.
    if (l.Capacite < 0) {
        // Too small for the course's students.
        p.save();
        p.setPen(QCouleur(CouleurRouge()));
        EcrireTexteCellule(p, QRect(texte.left(), texte.top(), 10, texte.height()), 0, 2, QStringLiteral("<"),
                           DT_LEFT | DT_SINGLELINE);
        p.restore();
        // The number moves 10 pixels right, the width given to the "<" sign, so that the two do
        // not overlap.
        chiffre.setLeft(texte.left() + 10);
    }
    EcrireTexteCellule(p, chiffre, 0, 2, QString::number(capacite), DT_LEFT | DT_SINGLELINE);
}

// Shows the wanted and the free occurrences of a room, such as "2 / 5". A room with a single
// occurrence has nothing to choose, so its cell is just filled with the window colour. A frozen
// cell gets that fill too, which covers what was painted there, and then its numbers.
void DessinerOccurrencesAjoutees(QPainter& p, const QRect& r, const LigneSelection& l, bool figee)
{
    if (l.Genre != GenreRessource::Salle)
        return;
    if (NombreDOccurencesRessource(l.Genre, l.Article) <= 1 || figee) {
        Fond(p, r, clWindow);
        if (figee && NombreDOccurencesRessource(l.Genre, l.Article) > 1)
            EcrireTexteCellule(p, r.adjusted(3, 0, -2, 0), 0, 2,
                               QStringLiteral("%1 / %2").arg(l.Besoin).arg(l.Disponible), DT_LEFT | DT_SINGLELINE);
        return;
    }
    EcrireTexteCellule(p, r.adjusted(3, 0, -2, 0), 0, 2, QStringLiteral("%1 / %2").arg(l.Besoin).arg(l.Disponible),
                       DT_LEFT | DT_SINGLELINE);
}

void DessinerCompatibilite(QPainter& p, const QRect& r, const LigneSelection& l)
{
    if (l.Conformite == 0)
        return;
    // 1 is drawn green and other non-zero values red, in a box 5 pixels inside the cell; 0 draws
    // nothing.
    p.fillRect(r.adjusted(5, 5, -5, -5), QCouleur(l.Conformite == 1 ? CouleurVerte() : CouleurRouge()));
}

// The bar has room for one colour, so the tests run from the strongest to the weakest: with bits 2
// and 30 both set, the answer is orange, not green. When none of these bits is set the result is
// false and couleur keeps its value.
bool CouleurBarreDiagnostic(uint64_t d, TColor& couleur)
{
    if (Contient(d, 44, 44))
        couleur = CouleurRouge();
    else if (Contient(d, 29, 31))
        couleur = CouleurOrange();
    else if (Contient(d, 2, 2))
        couleur = CouleurVerte();
    else
        return false;
    return true;
}

// Unlike the bar's colours, the images add up: each condition met gives one, and their order here
// is their order from left to right in the cell.
std::vector<std::string> ImagesDiagnosticRessource(uint64_t d)
{
    std::vector<std::string> images;
    const auto si = [&](bool condition, const char* image) {
        if (condition)
            images.emplace_back(image);
    };
    si(Contient(d, 12, 12), "DiagFicheCoursOrangeGaranti");
    si(Contient(d, 13, 13), "DiagFicheCoursViolet");
    si(Contient(d, 4, 11), "DiagFicheCoursJaune");
    si(Contient(d, 54, 54), "DiagFicheCoursOrange");
    // One image for two ranges; bit 20, between them, brings no image.
    si(Contient(d, 14, 19) || Contient(d, 21, 28), "DiagFicheCoursBleuClairIncomp");
    si(Contient(d, 40, 41), "DiagFicheCoursMarronDemiPension");
    si(Contient(d, 33, 36), "DiagFicheCoursVert");
    si(Contient(d, 37, 39), "DiagFicheCoursRose");
    return images;
}

void DessinerDiagnosticRessource(QPainter& p, const QRect& r, uint64_t diagnostics)
{
    const QRect zone = r.adjusted(0, 3, 0, -1);
    TColor couleur = 0;
    if (CouleurBarreDiagnostic(diagnostics, couleur))
        p.fillRect(QRect(zone.left() + 2, zone.top(), 6, zone.height()), QCouleur(couleur));
    // The images start 9 pixels in, after the bar's 6 pixels and its margins, even when no bar is
    // drawn, so they line up from row to row.
    int32_t x = zone.left() + 2 + 6 + 1;
    for (const std::string& nom : ImagesDiagnosticRessource(diagnostics)) {
        const QImage image = ImageRessource(nom);
        // An image that cannot be loaded still uses up its 8 pixels; the following ones keep their
        // places at 9, 17, 25 and so on. One taller than the cell is aligned to the top instead of
        // being centred above it.
        if (!image.isNull())
            p.drawImage(QPoint(x, zone.top() + std::max(0, (zone.height() - image.height()) / 2)), image);
        x += 8;
    }
}

// ---- The window ----

int32_t DisposerColonnesRessourceLibre(TFicheSelection& f, uint8_t genre)
{
    TQxSkinListe& liste = *f.ListeSelection;
    const uint8_t mode = Mode();
    const bool place = CoursEditeEstPlace();
    const bool groupee = GroupementLignesSelection().Groupee;
    const bool diagnostic = f.AvecDiagnostic();
    const bool compatibilite = genre != GenreRessource::Salle && TableOptionsSelection()[TypeDeGenre(genre)].ControleMEF != 0;
    // The window is shared between kinds, so the columns of its previous use must go before new
    // ones are added.
    liste.SupprimerColonnes();
    // Titles: the title row only, in the normal font, 12 pixels high.
    auto titre = [](const char* cle) {
        // The key is captured as a bare pointer, read again at each painting: pass string
        // literals, not temporary text.
        return [cle](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            if (QPainter* p = l->Canvas()) {
                QFont police = p->font();
                police.setBold(false);
                police.setItalic(false);
                police.setPixelSize(12);
                p->setFont(police);
                EcrireTexteCellule(*p, r, 3, 1, Texte(cle), DT_LEFT | DT_SINGLELINE);
            }
        };
    };
    // A heading row of the grouped layout: blank on the button face, its calendar's title in the name column.
    auto cellule = [groupee](auto dessin) {
        return [groupee, dessin](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState e) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            // Headings are ruled out first, since they have no row in the table. A row that cannot
            // be reached is left undrawn.
            if (EnTeteGroupee(l, ligne)) {
                Fond(*p, r, clBtnFace);
                return;
            }
            // The drawing function gets a reference to the table's current row and must not move
            // the table while using it.
            if (const LigneSelection* ligneTable = Ligne(l, ligne))
                dessin(*p, r, *ligneTable, (e & gdSelected) != 0, groupee);
        };
    };
    auto nom = [](QPainter& p, const QRect& r, const LigneSelection& l, bool selectionnee, bool groupee) {
        TCelluleRessourceLibre c;
        c.Selectionnee = selectionnee;
        c.Groupee = groupee;
        c.LigneAucun = EstLigneAucun(l);
        DessinerNomRessourceLibre(p, r, l, c);
    };
    // The "none" row is no real resource, so it shows no diagnostics.
    auto diagnosticCellule = [](QPainter& p, const QRect& r, const LigneSelection& l, bool, bool) {
        if (!EstLigneAucun(l))
            DessinerDiagnosticRessource(p, r, l.Diagnostics);
    };
    int32_t lignes = int32_t(NombreLignesSelection());
    if (genre == GenreRessource::Salle) {
        liste.AjouterColonne("Nom", 165, titre("WinLibreTitreNom"), nullptr, cellule(nom), nullptr, "");
        liste.AjouterColonne("GroupeOuEffectif", 40, titre("WinLibreGrpeOuEff"), nullptr,
                             cellule([](QPainter& p, const QRect& r, const LigneSelection& l, bool, bool) {
                                 if (!EstLigneAucun(l))
                                     DessinerGroupeOuEffectif(p, r, l);
                             }),
                             nullptr, "");
        // A resource already being edited means a replacement, for which no number is asked.
        if (AvecOccurrencesAjoutees(mode, place, EtatEditionCours().RessourceEditee != 0)) {
            const bool figees = !OccurrencesModifiables(mode, place);
            liste.AjouterColonne(
                "NbOccurenceAjoutees", 40, titre("WinLibreNb"), nullptr,
                cellule([figees](QPainter& p, const QRect& r, const LigneSelection& l, bool selectionnee, bool) {
                    DessinerOccurrencesAjoutees(p, r, l, figees && !selectionnee);
                }),
                [mode, place, fiche = &f](TVokStringList* l, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                                  bool& continuer) {
                    // Set before the early returns, so it holds whether the entry is refused,
                    // abandoned or accepted.
                    continuer = false;
                    // The conditions are checked at the moment of editing: the cell opens for a
                    // room with several occurrences and not for a heading or a single room.
                    const LigneSelection* r = Ligne(l, ligne);
                    if (r == nullptr || r->Genre != GenreRessource::Salle ||
                        NombreDOccurencesRessource(r->Genre, r->Article) <= 1 || !OccurrencesModifiables(mode, place))
                        return;
                    std::string texte = std::to_string(r->Besoin);
                    if (!SaisirTexteDansListe(l, TypeDonnee::Entier, colonne, ligne, 4, true, false, nullptr, finale,
                                              texte))
                        return;
                    int32_t stockee = r->Besoin;
                    if (!SaisirOccurrencesAjoutees(texte, r->Disponible, stockee))
                        return;
                    // Painting cells moves the same table through Ligne, so the edited row is made
                    // current again before it is written; otherwise the number could land on
                    // another row.
                    if (PositionnerSurLigneListe(ligne - l->FixedRows() + 1)) {
                        TableLignesSelection()->Besoin = stockee;
                        XiModifier(TableLignesSelection());
                    }
                    // The new number lives in the table, not in the list, so the list has to be
                    // repainted to show it.
                    fiche->ListeSelection->Liste()->update();
                },
                "");
        }
    } else {
        if (compatibilite)
            liste.AjouterColonne("Compatibilite", 30, titre("WinLibreTitreCompatib"), nullptr,
                                 cellule([](QPainter& p, const QRect& r, const LigneSelection& l, bool, bool) {
                                     DessinerCompatibilite(p, r, l);
                                 }),
                                 nullptr, "");
        // Headings by calendar exist for groups, classes and parts; other kinds keep the flat name
        // column even if the grouping is on.
        const bool groupeeGenre = groupee && (genre == GenreRessource::Groupe || genre == GenreRessource::Classe ||
                                              genre == GenreRessource::Partie);
        if (groupeeGenre) {
            // The headings take list rows of their own, which the row table does not count.
            lignes += GroupementLignesSelection().Separateurs;
            // Not wrapped in cellule like the other columns, because that would blank the heading
            // rows where the calendar's title belongs.
            liste.AjouterColonne(
                "Nom", 200, titre("WinLibreTitreNom"), nullptr,
                [genre, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState e) {
                    QPainter* p = l->Canvas();
                    if (p == nullptr)
                        return;
                    if (EnTeteGroupee(l, ligne)) {
                        // The calendar of the row under the heading.
                        std::string texte;
                        {
                            XiPositionGuard garde(TableLignesSelection());
                            if (PositionnerSurLigneListe(ligne - l->FixedRows() + 2))
                                texte = TitreGroupeCalendrier(genre, TableLignesSelection()->Calendrier);
                        }
                        Fond(*p, r, clBtnFace);
                        p->setPen(QCouleur(clBtnText));
                        EcrireTexteCellule(*p, r, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
                        return;
                    }
                    if (const LigneSelection* ligneTable = Ligne(l, ligne))
                        nom(*p, r, *ligneTable, (e & gdSelected) != 0, true);
                },
                nullptr, "");
        } else {
            liste.AjouterColonne("Nom", genre == GenreRessource::Partie ? 250 : 200, titre("WinLibreTitreNom"), nullptr,
                                 cellule(nom), nullptr, "");
        }
        // In the grouped layout the title row stays only with the diagnostics.
        if (groupeeGenre && !diagnostic) {
            // Drops the title row from the list and from the count together; changing one without
            // the other would shift the displayed rows against the table.
            liste.Liste()->SetFixedRows(0);
            lignes -= 1;
        }
    }
    if (diagnostic)
        liste.AjouterColonne("Diagnostic", 60, titre("WinLibreTitreDiagnostic"), nullptr, cellule(diagnosticCellule),
                             nullptr, "");
    // The added row is the title row; it cancels the subtraction above when there is none.
    return lignes + 1;
}

// Reads the window's selection and leaves the row table on the last row it reached, not where it
// was. Headings, partitions, rows that cannot be selected and unreachable lines are skipped, so
// the result may be empty although rows are highlighted.
std::vector<TLigneRessourceChoisie> RessourcesChoisies(const TFicheSelection& f)
{
    std::vector<TLigneRessourceChoisie> choisies;
    const TQxSkinListe& liste = *f.ListeSelection;
    // Selected rows are numbered from 1, up to and including their count.
    for (int32_t i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
        const int32_t n = int32_t(liste.LigneSelectionnee(i));
        if (GroupementLignesSelection().Groupee && EstLigneEnTete(n))
            continue;
        if (!PositionnerSurLigneListe(n))
            continue;
        const LigneSelection& r = *TableLignesSelection();
        if (r.EstPartition != 0 || r.Selectionnable == 0)
            continue;
        // At least one occurrence is asked for: a Besoin of 0 gives 1, a Besoin of 3 stays 3.
        choisies.push_back({r.Genre, r.Article, uint32_t(std::max<int32_t>(r.Besoin, 1))});
    }
    return choisies;
}

// Sets up the shared window for one kind, runs it and returns its result, which the caller
// compares with 1. The edit state must be filled beforehand. The choice itself is not returned:
// validation has to collect it while the rows are still there.
int32_t ChoisirRessourceLibre(uint8_t genre, std::function<bool()> validation, const QRect& rectangle)
{
    TFicheSelection& f = *FicheSelection();
    // There is a single window, so one still open is cancelled before its context is overwritten.
    if (f.isVisible())
        f.Annuler();
    const uint8_t mode = Mode();
    ContexteCours& contexte = ContexteEnEdition();
    f.Contexte = {};
    f.Contexte.ContexteCours = mode;
    // The courses of the context in use: the sheet's are the selected ones.
    f.Contexte.CoursContexte.assign(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
    // Outside Cours mode the resources already in the context are passed along too; subjects and
    // empty nodes are left out.
    if (mode != ModeEdition::Cours) {
        for (const TNoeudContexte* n = contexte.Noeuds; n; n = n->Suivant)
            if (n->Ressource != 0 && n->Genre != GenreNoeud::Matiere)
                f.Contexte.RessourcesContexte.emplace_back(RangDeGenre(n->Genre), n->Ressource);
    }
    // The same type picks the options changed below and the rows prepared, so the two must not
    // drift apart.
    const uint8_t type = TypeDeGenre(genre);
    // The chooser offers every resource, extracted or not, without the box: the kind's own options come back
    // once it closes.
    OptionsTypeSelection& options = TableOptionsSelection()[type];
    struct TOptionsExtraction {
        OptionsTypeSelection& o;
        uint8_t avec, seuls;
        ~TOptionsExtraction()
        {
            o.AvecExtraction = avec;
            o.UniquementExtraits = seuls;
        }
    } garde{options, options.AvecExtraction, options.UniquementExtraits};
    // The guard above has already saved both values and puts them back on every way out, an
    // exception included. It must stay declared before these lines, or it would save the zeros.
    options.AvecExtraction = 0;
    options.UniquementExtraits = 0;
    f.Preparer(type, 0, false, true, false);
    f.SetCaption(Texte(CleTitreRessourceLibre(genre, mode, CoursEditeEstPlace())));
    f.BoutonAnnuler->SetCaption(Texte("WinLibreBoutonFermer"));
    // The grouped layout may have left the window with no fixed row, so one is set again here,
    // before the columns are laid out and possibly remove it.
    f.ListeSelection->Liste()->SetFixedRows(1);
    const int32_t lignes = DisposerColonnesRessourceLibre(f, genre);
    // Several rows for an editor's window, or for the one course of the sheet (groups one at a time).
    const bool plusieurs =
        mode != ModeEdition::Cours ||
        (contexte.Cours.Nombre == 1 && genre != GenreRessource::Groupe && (FicheCours() == nullptr || FicheCours()->Modifiable()));
    f.ListeSelection->Liste()->SetVokOptions(plusieurs ? TVokOptions(AvecModification | AvecMultiSelec)
                                                       : TVokOptions(AvecModification));
    PlacerAuProchainAffichage() = true;
    return f.Executer(rectangle, lignes, std::move(validation), {}, false, false);
}

// Opens the editing of one row of the course sheet's resource lists. liste runs from 1 to 6, with
// 1 for the subject; ligne is the row to replace, or 0 and below to add. Nothing happens for
// another list or without a current course.
void EditerRessourceCoursCourant(int32_t liste, int32_t ligne)
{
    if (liste < 1 || liste > 6)
        return;
    ContexteCours& contexte = ContexteCoursCourant();
    const uint32_t nombre = uint32_t(contexte.Cours.Nombre);
    if (nombre == 0)
        return;
    // These courses are not edited from here: outside consultation mode a message explains it, in
    // consultation mode the call ends silently.
    if (contexte.TousFils) {
        if (!ModeConsultation()) {
            const auto& groupe = CrochetsDeLaFicheCours().GroupeDeTravail;
            AfficherMessage(true, TexteSelectionnerCoursPere(nombre, groupe ? groupe() : 0), std::string(), true, 0,
                            BoutonsMessage::OK, 3);
        }
        return;
    }
    TEtatEditionCours& e = EtatEditionCours();
    // Every field is set again, so nothing from a previous edit remains; ChoisirRessourceLibre and
    // the column layout read them back.
    e.ModeEditionCours = ModeEdition::Cours;
    // Lists count from 1 and headings of the edit state from 0: list 1 gives 0, list 6 gives 5.
    e.RubriqueEditee = uint8_t(liste - 1);
    e.GenreEdite = RangDeGenre(e.RubriqueEditee);
    e.AjoutEnCours = ligne <= 0;
    e.RessourceEditee = 0;
    e.MatiereEditee = 0;
    e.ModaliteEditee = 0;
    const bool matiere = liste == 1;
    // The subject of one course is replaced, never added to.
    if (matiere && e.AjoutEnCours) {
        if (nombre != 1)
            return;
        // Row 0 on the subject list becomes the replacement of row 1; with several courses the
        // request has already been dropped.
        e.AjoutEnCours = false;
        ligne = 1;
    }
    if (!e.AjoutEnCours) {
        // The rank asked for is the row plus one, so row 1 looks for rank 2. A missing or empty
        // node ends the edit before a window opens.
        const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, e.RubriqueEditee, contexte);
        if (noeud == nullptr || noeud->Ressource == 0)
            return;
        e.RessourceEditee = noeud->Ressource;
        e.ModaliteEditee = noeud->Valeur;
        if (matiere)
            e.MatiereEditee = noeud->Ressource;
    }
    // Stays an empty rectangle when there is no course sheet to place the window against.
    QRect rectangle;
    if (const TFicheCours* fiche = FicheCours())
        rectangle = fiche->frameGeometry();
    // Subjects have their own chooser and their own change function; the first one returned is
    // used, together with its option.
    if (matiere) {
        std::vector<TMatiereChoisie> matieres;
        if (ChoisirMatieres(&matieres, false, 1, rectangle) == 1 && !matieres.empty())
            ModifierMatiereCours(matieres.front().Matiere, uint8_t(matieres.front().Option));
        return;
    }
    // The rows are read while the chooser is open; the change runs once it has closed.
    std::vector<TLigneRessourceChoisie> choisies;
    const int32_t resultat = ChoisirRessourceLibre(
        e.GenreEdite,
        [&choisies] {
            // Refills the list at each attempt to validate, and answers false while the selection
            // holds nothing usable.
            choisies = RessourcesChoisies(*FicheSelection());
            return !choisies.empty();
        },
        rectangle);
    // Both tests count: the list may have been filled by an attempt although the window did not
    // end with 1.
    if (resultat == 1 && !choisies.empty())
        ValiderChoixRessourcesCours(choisies);
}

void InscrireWinLibre()
{
    VOK_UNITE_INSCRITE();
    // Connects the sheet's add command to this window. Row 0 means adding, except on the subject
    // list, where it turns into replacing the subject.
    CrochetsDeLaFicheCours().AjouterRessource = [](int32_t liste) { EditerRessourceCoursCourant(liste, 0); };
}
