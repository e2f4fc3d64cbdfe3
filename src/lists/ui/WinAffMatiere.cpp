/*
 * Draws the cells, titles and creation row of the subject list and turns entries in them into
 * changes of a subject. Painting looks a row's subject up by number, while an entry first makes it
 * the current subject, which the modifying routines then act on. Typed labels and codes pass
 * through the Valider functions, which modify the current subject or fill the one shared pending
 * creation until its label arrives. The selection lives both in the window's rows and in the
 * genre's own list, and MontrerMatiereCourante brings the two together before sorting.
 * InscrireWinAffMatiere has to run before the selection hooks and the shell's commands can be
 * used.
 */
#include "lists/ui/WinAffMatiere.h"

#include "lists/LignesListe.h"
#include "lists/WinColon.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"
#include "lists/ui/FicChoixFamille.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/dialogs/QxbsColorCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_matieres_ui {

// The creation row: the fixed row just above the data, when the list has one.

constexpr uint8_t GenreMatieres = 1;

// Callers read the current subject through this pointer: SaisirDiscipline obtains it before making
// its subject current again and reads the fields only afterwards.
TMatiere* MatiereTable() { return cadre::Article<TMatiere>(TableMatiere); }

// The subject of a list row made current; false when the row shows none.
bool AccederMatiereDeLigne(const TVokStringList* liste, int32_t ligne)
{
    // Grid rows are converted to data rows before the lookup. Subject 0 means no subject, and the
    // && below keeps it from ever being made current.
    const uint32_t matiere = MatiereALaLigne(LigneDeDonneesFicheListe(liste, ligne));
    return matiere != 0 && RendreMatiereCourante(matiere);
}

// Paints one data cell without making its subject current, so a repaint does not itself change
// what a running entry works on.
void DessinerCelluleMatiere(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    const uint32_t matiere = MatiereALaLigne(LigneDeDonneesFicheListe(liste, ligne));
    if (p == nullptr || matiere == 0)
        return;
    const TModeleLignesMatieres& modele = ModeleLignesMatieres();
    p->save();
    // The list's background is set only outside consultation mode and on unselected cells;
    // otherwise the canvas keeps the brush it came with.
    if (!cadre::ModeConsultation() && (etat & gdSelected) == 0)
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    // The colour column has no text: the whole cell is filled with the subject's colour.
    if (colonne == ColonneMatiere::Couleur) {
        p->fillRect(rect, QCouleur(static_cast<TColor>(modele.Couleur(matiere))));
    } else {
        // The head count is a number and is aligned right, the texts left.
        const uint16_t format = colonne == ColonneMatiere::EffectifParGroupe ? DT_RIGHT | DT_SINGLELINE
                                                                             : DT_LEFT | DT_SINGLELINE;
        DessinerTexteCellule(*p, rect, colonne == ColonneMatiere::Code ? 5 : 3, 2,
                             QString::fromStdString(modele.Texte(matiere, colonne)), format);
    }
    p->restore();
}

// The row has two looks. With no creation pending, the label cell shows the list's creation
// prompt. Once a code such as MATH has been typed, EnCours is true: the code cell shows MATH and
// the label cell the still empty label, both with a white brush. The other columns stay undrawn.
void DessinerCreationMatiere(TVokStringList* liste, uint8_t colonne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    const TMatiereEnAttente& attente = MatiereEnAttente();
    p->save();
    if (colonne == ColonneMatiere::Libelle && !attente.EnCours) {
        DessinerCreationFicheListe(liste, rect);
    } else if (attente.EnCours && (colonne == ColonneMatiere::Libelle || colonne == ColonneMatiere::Code)) {
        p->setBrush(Qt::white);
        DessinerTexteCellule(*p, rect, colonne == ColonneMatiere::Code ? 5 : 3, 2,
                             QString::fromStdString(colonne == ColonneMatiere::Code ? attente.Code : attente.Libelle),
                             DT_LEFT | DT_SINGLELINE);
    }
    p->restore();
}

// Draws a title according to its column: an image for the colour, a pencil and the displayed
// family's title for the family, a text for the others. A name that gives index 0 draws nothing.
void DessinerTitreMatiere(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    std::string nom;
    QPainter* p = PinceauDeTitre(liste, colonne, nom);
    if (p == nullptr)
        return;
    const uint8_t indice = IndiceColonneMatieres(nom);
    QString court, longue;
    if (indice == ColonneMatiere::Couleur) {
        const QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "PaletteDesCouleurs");
        if (!image.isNull())
            p->drawImage(rect.left() + (rect.width() - image.width()) / 2,
                         rect.top() + (rect.height() - image.height()) / 2, image);
    } else if (indice == ColonneMatiere::Famille) {
        const QImage image = ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Bitmap, "crayon"));
        int32_t x = rect.left() + 2;
        if (!image.isNull())
            p->drawImage(x, rect.top() + (rect.height() - image.height()) / 2, image);
        // The text starts 17 pixels from the left edge whether or not the pencil could be loaded.
        // For a cell at 100 of width 80, right() is 179 and x is 117, which leaves 62; the max
        // keeps a very narrow column from giving a negative width.
        x += 15;
        EcrireTexteCellule(*p, QRect(x, rect.top(), std::max(rect.right() - x, 0), rect.height()), 3, 2,
                           QString::fromStdString(TitreFamilleAffichee(1)), DT_LEFT | DT_SINGLELINE);
    } else if (indice != 0 && TitresDeColonne(GenreListeColonnes::Matieres, nom, court, longue)) {
        // The long title is used only if it fits the column in the painter's present font, so
        // widening the column can bring it back.
        const QString titre = QFontMetrics(p->font()).horizontalAdvance(longue) <= rect.width() ? longue : court;
        // The code's title keeps the margin of its cells.
        const bool code = indice == ColonneMatiere::Code;
        EcrireTexteCellule(*p, rect, code ? 5 : 3, 2, titre,
                           static_cast<uint16_t>((code ? DT_LEFT : DT_CENTER) | DT_SINGLELINE));
    }
    p->restore();
}

// Returns false after the message so that a validator can end with it; SaisirTexteMatiere then
// sees a refused entry and does not go on to another cell.
bool Refuser()
{
    QApplication::beep();
    AfficherMessage(true, TraduireCle("WinAffMatiereNomDejaDansListe"), "", true, 0, BoutonsMessage::OK, 0);
    return false;
}

// Makes a code from a label. Upper case comes first because it can lengthen a text (ß becomes SS),
// then the cut to 6, then the trim for a space left at the cut: "Latin grec" gives "LATIN " and
// then "LATIN".
std::string Majuscules6(const std::string& texte)
{
    std::string code = QString::fromStdString(texte).toUpper().left(6).trimmed().toStdString();
    return code;
}

// Sorts only if the list is sorted on the column just edited. The pending flag is raised before
// the sort is called.
void RetrierSi(uint8_t colonne, bool actualiser)
{
    if (EtatTriListes().TriMatieres == colonne) {
        EtatTriListes().TriMatieresEnAttente = true;
        TrierListeMatieres(0, false, actualiser);
    }
}

// Entry of a code or a label, on a subject's row or on the creation row. The typed text is only
// collected here; the Valider functions trim it and accept or refuse it.
void SaisirTexteMatiere(TVokStringList* liste, int32_t colonneGrille, uint8_t colonne, int32_t ligne,
                        TypeToucheDeValidation& finale, bool& continuer)
{
    // Set first, so that each early return below ends the run of entries.
    continuer = false;
    const bool creation = EstLigneCreationFicheListe(liste, ligne);
    TMatiereEnAttente& attente = MatiereEnAttente();
    std::string texte;
    if (creation) {
        if (cadre::ModeConsultation())
            return;
        // With no creation under way, remains of a refused one are wiped. With one under way, the
        // code already typed must survive until the label is entered.
        if (!attente.EnCours)
            attente = TMatiereEnAttente{};
        texte = colonne == ColonneMatiere::Code ? Majuscules6(attente.Libelle) : attente.Libelle;
    } else {
        // Makes the row's subject current, which both the text offered below and the later
        // validation rely on.
        if (!AccederMatiereDeLigne(liste, ligne))
            return;
        texte = colonne == ColonneMatiere::Code ? CodeMatiereCourante() : LibelleMatiereCourante();
    }
    const bool code = colonne == ColonneMatiere::Code;
    // A code is limited to 6, as in Majuscules6, and a label to 30. On a false return nothing is
    // validated and the subject stays as it was.
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, code ? 6 : 30, true, !code,
                              ToucheValidationRetour, finale, texte))
        return;
    const bool ok = code ? ValiderCodeMatiere(creation, texte) : ValiderLibelleMatiere(creation, texte);
    const uint8_t fins = FinsSaisie();
    // Going on needs an accepted text and an entry that was neither cancelled nor ended from
    // outside the cell.
    continuer = ok && (fins & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
    // Sorting moves rows, so it waits while the entries go on. If rows 3, 4 and 5 are typed in
    // turn and the run stops at 5, the list is sorted once, after 5. The last row also sorts, as
    // no row follows it. A creation is sorted by MontrerMatiereCourante instead.
    if (!creation && (!continuer || ligne == liste->RowCount() - 1))
        RetrierSi(colonne, true);
}

// The head count per group typed in the cell: an empty entry counts 0.
void SaisirEffectif(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                    bool& continuer)
{
    continuer = false;
    if (EstLigneCreationFicheListe(liste, ligne) || !AccederMatiereDeLigne(liste, ligne))
        return;
    TMatiere* h = MatiereTable();
    // The former count is copied before the change because it decides below whether the entry goes
    // on.
    const int32_t ancien = h->EffectifParGroupe;
    std::string texte = std::to_string(ancien);
    if (!SaisirTexteDansListe(liste, TypeDonnee::Entier, colonneGrille, ligne, 3, true, false,
                              ToucheValidationRetour, finale, texte))
        return;
    int32_t valeur = 0;
    try {
        valeur = texte.empty() ? 0 : std::stoi(texte);
    } catch (...) {
        // std::stoi throws on a text that is no number or is out of range; the subject then keeps
        // its count and the entry stops.
        return;
    }
    // Filling in missing counts goes on, correcting one stops: 0 changed to 24 continues, 24
    // changed to 30 does not.
    continuer = ancien == 0;
    if (ModifierEffectifParGroupeMatiereCourante(valeur))
        MontrerMatiereCourante();
    if (EtatTriListes().TriMatieres == ColonneMatiere::EffectifParGroupe)
        EtatTriListes().TriMatieresEnAttente = true;
}

// The colour dialog: true with the colour chosen.
bool ChoisirCouleur(uint32_t& couleur)
{
    TQxbsSkinColorDialog dialogue;
    dialogue.Color = static_cast<TColor>(couleur);
    if (!dialogue.Executer(nullptr))
        return false;
    // Written only after a confirmed dialog, so a cancel leaves the caller's colour untouched.
    couleur = static_cast<uint32_t>(dialogue.Color);
    return true;
}

void SaisirCouleur(TVokStringList* liste, int32_t ligne, bool& continuer)
{
    continuer = false;
    if (EstLigneCreationFicheListe(liste, ligne) || !AccederMatiereDeLigne(liste, ligne))
        return;
    // The dialog works on a copy; the subject changes only through CouleurMatiereChoisie, which
    // also decides whether to go on.
    uint32_t couleur = MatiereTable()->CouleurMatiere;
    if (!ChoisirCouleur(couleur))
        return;
    CouleurMatiereChoisie(couleur, continuer);
}

// Lets the user pick a discipline from a list window and gives it to the row's subject.
void SaisirDiscipline(TVokStringList* liste, int32_t ligne, bool& continuer)
{
    continuer = false;
    if (EstLigneCreationFicheListe(liste, ligne) || !AccederMatiereDeLigne(liste, ligne))
        return;
    TMatiere* h = MatiereTable();
    // The subject's number is remembered across the reading of the disciplines and the modal
    // window, so that it can be made current again before the change.
    const uint32_t matiere = MatiereCourante();
    std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, 0);
    std::vector<std::string> lignes;
    // One line is added per discipline in the same order, so the index chosen in the window is
    // also valid in disciplines.
    for (uint32_t d : disciplines)
        lignes.push_back(NomDiscipline(d, " "));
    int32_t choisie = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle("FicRessoDisciplines"), TraduireCle("FicRessoBoutonFermer"), lignes,
                                    choisie) != 1 ||
        choisie < 0)
        return;
    RendreMatiereCourante(matiere);
    // Read before the change overwrites it: the entry goes on only if the subject had no
    // discipline, that is 0 or the table's unlabelled one.
    continuer = h->Discipline == 0 || h->Discipline == cadre::SansLibelle(TableDiscipline);
    if (ModifierDisciplineMatiereCourante(disciplines[static_cast<size_t>(choisie)]))
        MontrerMatiereCourante();
    if (EtatTriListes().TriMatieres == ColonneMatiere::Discipline)
        EtatTriListes().TriMatieresEnAttente = true;
}

// Null when the genre has no window or one of another type, so callers test it before use.
TCustomFicheListe* ListeMatieresAffichee()
{
    return dynamic_cast<TCustomFicheListe*>(InfosGenre(GenreMatieres).Affichage.get());
}

// The rows are the extraction index's: nothing to fill, its order is the sort's.
const TGenreFicheListe GenreFicheMat{
    .GenreRessource = 1,
    .GenreColonnes = GenreListeColonnes::Matieres,
    .ColonneTriParDefaut = "ColMatiereLibelle",
    .Tri = [] { return EtatTriListes().TriMatieres; },
    .RemplirLignes = [](uint8_t) {},
    .MettreAJourLignes = [] {},
    .NombreLignes = [] { return NombreMatieresExtraites(); },
};

} // namespace aff_matieres_ui

using namespace aff_matieres_ui;

const TGenreFicheListe& GenreFicheMatieres() { return GenreFicheMat; }

// The single pending creation, shared by the painting of the creation row, the text entry and the
// validators. It is built on the first call and keeps its content between entries.
TMatiereEnAttente& MatiereEnAttente()
{
    static TMatiereEnAttente attente;
    return attente;
}

CrochetsListeMatieresUI& CrochetsDeLaListeMatieresUI()
{
    static CrochetsListeMatieresUI crochets;
    return crochets;
}

// Rebuilds the list from the window's selected rows, numbered from 1. Rows without a subject are
// skipped, and the result is in sorted order without duplicates, not in the order of selection.
void TCustomFicheListeMatieres::LireSelection(TListeCardinaux& selection)
{
    ReinitialiserListeCardinaux(selection);
    TQxSkinListe* liste = Liste();
    if (liste == nullptr)
        return;
    for (int32_t i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
        if (const uint32_t m = MatiereALaLigne(liste->LigneSelectionnee(i)))
            AjouterDansListeTrieeSansDoublon(m, selection);
}

// Replaces the window's selection. A subject that has no row is passed over: with 4, 9 and 12
// given and 9 not displayed, only two rows are selected.
void TCustomFicheListeMatieres::EcrireSelection(const TListeCardinaux& selection)
{
    TQxSkinListe* liste = Liste();
    if (liste == nullptr)
        return;
    liste->ViderSelection();
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        if (const uint32_t ligne = LigneDeMatiere(selection.Elements[i]))
            liste->SelectionnerLigne(ligne);
}

// A subject stands alone, so the first and last resource are both the element itself and both
// genres are 0. When it is not found, the outputs are zeroed as well.
bool TCustomFicheListeMatieres::LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                                 uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    premierGenre = dernierGenre = 0;
    if (LocaliserMatiere(element)) {
        premiereRessource = derniereRessource = element;
        return true;
    }
    premiereRessource = derniereRessource = 0;
    return false;
}

void TCustomFicheListeMatieres::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    const uint32_t nombre = cadre::Nombre(TableMatiere);
    // An empty table is handled apart, since the subtraction below would give a total of -1.
    if (nombre == 0) {
        total = affiches = selectionnes = 0;
        return;
    }
    // One record of the table is left out of the total: 41 records count as 40 subjects.
    total = static_cast<int32_t>(nombre) - 1;
    affiches = static_cast<int32_t>(NombreMatieresExtraites());
    selectionnes = Liste() != nullptr ? Liste()->NombreLignesSelectionnees() : 0;
}

TRoutineDessinColonne RoutineCelluleMatiere(uint8_t colonne) { return RoutineCelluleFicheListe(DessinerCelluleMatiere, colonne); }

TRoutineDessinColonne RoutineCreationMatiere(uint8_t colonne)
{
    return RoutineCreationFicheListe(DessinerCreationMatiere, colonne);
}

TRoutineDessinColonne RoutineTitreMatieres() { return RoutineTitreFicheListe(DessinerTitreMatiere); }

TRoutineSaisieColonne RoutineSaisieMatiere(uint8_t colonne)
{
    // The column is captured by value because the routine runs after this function has returned.
    return [colonne](TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                     bool& continuer) {
        switch (colonne) {
        case ColonneMatiere::Code:
        case ColonneMatiere::Libelle: SaisirTexteMatiere(liste, colonneGrille, colonne, ligne, finale, continuer); break;
        case ColonneMatiere::Couleur: SaisirCouleur(liste, ligne, continuer); break;
        case ColonneMatiere::Discipline: SaisirDiscipline(liste, ligne, continuer); break;
        case ColonneMatiere::EffectifParGroupe: SaisirEffectif(liste, colonneGrille, ligne, finale, continuer); break;
        // A column without an entry, such as the family, does nothing and stops the run.
        default: continuer = false; break;
        }
    };
}

// On a subject's row, renames the current subject. On the creation row, the label is what
// completes the creation: the subject is created, extracted and shown. False means that nothing
// was created or renamed.
bool ValiderLibelleMatiere(bool creation, const std::string& texte)
{
    TMatiereEnAttente& attente = MatiereEnAttente();
    const std::string libelle = QString::fromStdString(texte).trimmed().toStdString();
    TMatiere* h = MatiereTable();
    if (h == nullptr)
        return false;
    if (creation) {
        attente.Libelle = libelle;
        // A code typed beforehand is kept; otherwise it comes from the label, so "Mathématiques"
        // gives "MATHÉM".
        if (attente.Code.empty())
            attente.Code = Majuscules6(libelle);
        if (!CreerMatiere(attente.Code, attente.Libelle)) {
            // After a refusal the creation is no longer pending, and the next entry on the
            // creation row starts from a blank one.
            attente.EnCours = false;
            return Refuser();
        }
        // The rows are those of the extraction, so the new subject has to join it before
        // MontrerMatiereCourante looks for its row.
        ExtraireMatiereCourante(true);
        // Cleared before the list is shown again, so that the creation row returns to its prompt.
        attente = TMatiereEnAttente{};
        MontrerMatiereCourante();
        return true;
    }
    if (!ModifierLibelleMatiereCourante(libelle))
        return Refuser();
    return true;
}

bool ValiderCodeMatiere(bool creation, const std::string& texte)
{
    TMatiereEnAttente& attente = MatiereEnAttente();
    const std::string code = QString::fromStdString(texte).trimmed().toStdString();
    if (creation) {
        // The code typed first: the label follows in the next cell.
        attente.Code = code;
        // Nothing is created yet: EnCours only keeps the code for the label's validation, and a
        // code already in use is not refused at this point. An empty code is accepted too, as the
        // label will supply one.
        attente.EnCours = true;
        return true;
    }
    if (!ModifierCodeMatiereCourante(code))
        return Refuser();
    return true;
}

// Gives the current subject the colour and returns whether the change was made. Without a current
// subject it returns false and leaves continuer as the caller set it.
bool CouleurMatiereChoisie(uint32_t couleur, bool& continuer)
{
    TMatiere* h = MatiereTable();
    if (h == nullptr || MatiereCourante() == 0)
        return false;
    // Compared before the change: the entry goes on only from a subject that still had the default
    // colour.
    continuer = h->CouleurMatiere == CouleurMatiereParDefaut;
    const bool fait = ModifierCouleurMatiereCourante(couleur);
    if (EtatTriListes().TriMatieres == ColonneMatiere::Couleur)
        EtatTriListes().TriMatieresEnAttente = true;
    return fait;
}

// Makes the current subject the only selected one, in the window and in the genre's selection,
// then sorts the list. Called after a change or a creation, with that subject still current.
void MontrerMatiereCourante()
{
    // The course list's keys that show subject data are asked again.
    TEtatTriListes& e = EtatTriListes();
    // Bit 2 stands for the first sort key and bit 4 for the second. Keys 10 and 3 give 2, keys 12
    // and 10 give 6, and keys without subject data give 0, which replaces any earlier value.
    e.TriCoursEnAttente = static_cast<uint8_t>(((e.TriCours1 == 10 || e.TriCours1 == 12) ? 2 : 0) |
                                               ((e.TriCours2 == 10 || e.TriCours2 == 12) ? 4 : 0));
    TMatiere* h = MatiereTable();
    TCustomFicheListe* fiche = ListeMatieresAffichee();
    if (fiche != nullptr && fiche->Liste() != nullptr && h != nullptr) {
        fiche->Liste()->ViderSelection();
        // The current subject's own row, whatever the order of the list.
        if (const uint32_t ligne = LigneDeMatiere(MatiereCourante()))
            fiche->Liste()->SelectionnerLigne(ligne);
        // The sort selects the genre's selection again on the moved rows: it is that subject too.
        TypeInfosListe& infos = InfosGenre(GenreMatieres);
        ReinitialiserListeCardinaux(infos.Selection);
        AjouterDansListeTriee(MatiereCourante(), infos.Selection);
    }
    TrierListeMatieres(0, false, true);
}

// The subjects come from the extraction and not from the window, so the genre's selection is
// filled even when no window is open. They are added to what was already selected, without
// duplicates.
void SelectionnerToutesMatieres()
{
    TypeInfosListe& infos = InfosGenre(GenreMatieres);
    TCustomFicheListe* fiche = ListeMatieresAffichee();
    if (fiche != nullptr && fiche->Liste() != nullptr)
        fiche->Liste()->ViderSelection();
    const uint32_t n = NombreMatieresExtraites();
    for (uint32_t ligne = 1; ligne <= n; ++ligne) {
        AjouterDansListeTrieeSansDoublon(MatiereALaLigne(ligne), infos.Selection);
        if (fiche != nullptr && fiche->Liste() != nullptr)
            fiche->Liste()->SelectionnerLigne(ligne);
    }
    ActualiserAffichages(true, false, false, 0);
}

// Gives one colour to all the selected subjects; nothing happens with an empty selection.
void ModifierCouleurMatieres()
{
    TMatiere* h = MatiereTable();
    TypeInfosListe& infos = InfosGenre(GenreMatieres);
    if (h == nullptr || infos.Selection.Nombre == 0)
        return;
    // The dialog opens on the first selected subject's colour, with the default colour as
    // fallback.
    uint32_t couleur = SurArticleLu(h, infos.Selection.Elements[0], CouleurMatiereParDefaut,
                                    [h] { return uint32_t(h->CouleurMatiere); });
    if (!ChoisirCouleur(couleur))
        return;
    // Only a change of two subjects or more asks for confirmation, and any answer but yes leaves
    // them all unchanged.
    if (infos.Selection.Nombre >= 2 &&
        AfficherMessage(true, TraduireCle("WinAffMatiereConfirmerModifCouleur"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
        return;
    AppliquerCouleurAuxMatieres(infos.Selection, couleur);
    // Sorted without refreshing, because the next call refreshes the displays anyway.
    RetrierSi(ColonneMatiere::Couleur, false);
    ActualiserAffichages(true, false, false, 0);
}

// Shows the subjects in the common selection window and returns its result. Only result 1 adds the
// selected rows to choisies, after whatever it already holds; a null pointer gives 2 without
// opening the window.
int32_t ChoisirMatieres(std::vector<TMatiereChoisie>* choisies, bool multiSelection, uint32_t option,
                        const QRect& rectangle)
{
    if (choisies == nullptr)
        return 2;
    TFicheSelection& f = *FicheSelection();
    f.Preparer(1, static_cast<uint8_t>(option), false, false, false);
    f.SetCaption(TexteTraduit("FicMatieMatieres"));
    f.BoutonAnnuler->SetCaption(TexteTraduit("FicMatieBoutonFermer"));
    TQxSkinListe& liste = *f.ListeSelection;
    // The selection window is shared, so columns left by an earlier use are removed before the two
    // of this list are added.
    liste.SupprimerColonnes();
    // Builds the drawing routine of either column; the flag is captured by value, as painting
    // happens long after this call.
    const auto colonne = [](bool code) {
        return [code](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr || !PositionnerSurLigneListe(ligne - l->FixedRows() + 1))
                return;
            const uint32_t m = TableLignesSelection()->Article;
            const std::string texte = code ? CodeMatiere(m) : LibelleMatiere(m);
            EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
        };
    };
    liste.AjouterColonne("Code", 60, nullptr, nullptr, colonne(true), nullptr, "");
    liste.AjouterColonne("Libelle", 200, nullptr, nullptr, colonne(false), nullptr, "");
    liste.Liste()->SetVokOptions(multiSelection ? (AvecMultiSelec | AvecModification) : AvecModification);
    const int32_t resultat = f.Executer(rectangle, static_cast<int32_t>(NombreLignesSelection()));
    if (resultat == 1)
        for (int32_t i = 1; i <= liste.NombreLignesSelectionnees(); ++i)
            if (PositionnerSurLigneListe(static_cast<int32_t>(liste.LigneSelectionnee(i))))
                choisies->push_back({TableLignesSelection()->Article, TableLignesSelection()->Valeur});
    return resultat;
}

void InscrireWinAffMatiere(std::function<void(uint8_t genre)>& toutSelectionner,
                           std::function<void()>& modifierCouleurMatieres)
{
    VOK_UNITE_INSCRITE();
    CrochetsListeMatieres& k = CrochetsDeLaListeMatieres();
    k.Selection = [](TListeCardinaux& selection) {
        CopierListeCardinaux(InfosGenre(GenreMatieres).Selection, selection);
    };
    // The genre's selection is replaced as well as the window's, so that commands reading either
    // one find the same subjects.
    k.Reselectionner = [](const TListeCardinaux& matieres) {
        TypeInfosListe& infos = InfosGenre(GenreMatieres);
        CopierListeCardinaux(matieres, infos.Selection);
        infos.Affichage->EcrireSelection(matieres);
    };
    // Select all: the subjects; another genre, every row of its list window.
    toutSelectionner = [](uint8_t genre) {
        if (genre == GenreMatieres) {
            SelectionnerToutesMatieres();
            return;
        }
        TypeInfosListe& infos = InfosGenre(genre);
        TQxSkinListe* liste = infos.Affichage->Liste();
        if (liste == nullptr)
            return;
        for (int32_t ligne = 1; ligne <= liste->RowCount() - liste->Liste()->FixedRows(); ++ligne)
            liste->SelectionnerLigne(static_cast<uint32_t>(ligne));
        // For the other genres the selection is read back from the window's rows, so it has to
        // follow the loop.
        infos.Affichage->LireSelection(infos.Selection);
        ActualiserAffichages(true, false, false, 0);
    };
    modifierCouleurMatieres = ModifierCouleurMatieres;
}
