/*
 * Lists the letters sent in a period to one kind of recipient, shows the archive of the selected
 * one and can reprint, delete or open it full screen. Actualiser builds the table of rows; FOrdre
 * then holds the whole outline, FAffichees the row numbers shown and FSelection the sorted row
 * numbers selected. Display goes from AppliquerNiveau to Remplir, and the user's selection comes
 * back through ListeArchiveSurSelection to SuivreSelection. Rows are read into one shared buffer,
 * so a row pointer holds only until the next read.
 */
#include "publication/ui/FicheArchiveCourrier.h"

#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeGenre.h"
#include "publication/ListeArchiveCourrier.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/gfx/WinCourrier.h"
#include "publication/ui/ControlesPublication.h"
#include "publication/ui/FicheArchivePleinEcran.h"
#include "publication/ui/FicheDialoguePublipostage.h"
#include "publication/ui/FrameRichTextLettre.h"
#include "publication/ui/ImpressionCourriers.h"
#include "settings/InfosBase.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

namespace fiche_archive_courrier {
namespace {

namespace TL = TypeLigneArchive;
namespace IA = IndexArchiveCourrier;

// A QPointer goes back to null when its window is destroyed, and Instance() then returns null.
QPointer<TFormAffichageVOK> Instance;

// Kept from one visit of the display to the next while the program runs.
struct TMemoire {
    // 0 for teachers, 1 for guardians, 2 for students.
    uint8_t Mode = 2;
    // Indexed by Mode: the first and second sort columns of each kind.
    std::array<std::array<std::string, 2>, 3> Tris = {{{"ColArcProfesseur", "ColArcDateCourrier"},
                                                       {"ColArcDestinataire", "ColArcDateCourrier"},
                                                       {"ColArcClasse", "ColArcEleve"}}};
    // Entrer replaces a date lying outside the school year, which is how these zeros get their
    // first real values.
    double Debut = 0, Fin = 0;
};
TMemoire Memoire;

// The combo's entries: students, teachers, guardians.
constexpr std::array<uint8_t, 3> ModeDEntree = {2, 0, 1};
constexpr std::array<const char*, 3> TitreDEntree = {"WinConstEleves", "WinConstProfesseurs", "WinConstResponsables"};

// Nom is what TexteTri, TexteCellule and the hints compare with, so a renamed column must be
// renamed there and in Memoire too; Titre is a translation key.
struct TColonne {
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
};
constexpr std::array<TColonne, 6> ColonnesEleves = {{
    {"ColArcClasse", 80, "FicAffArchiveCourrierClasse"},
    {"ColArcEleve", 150, "FicAffArchiveCourrierEleve"},
    {"ColArcDateCourrier", 100, "FicAffArchiveCourrierDate"},
    {"ColArcLibelleModele", 120, "FicAffArchiveCourrierNomModele"},
    {"ColArcGenreModele", 100, "FicAffArchiveCourrierCategorie"},
    {"ColArcCumul", 45, "FicAffArchiveCourrierCumul"},
}};
constexpr std::array<TColonne, 4> ColonnesProfesseurs = {{
    {"ColArcProfesseur", 210, "WinConstProfesseurs"},
    {"ColArcDateCourrier", 100, "FicAffArchiveCourrierDate"},
    {"ColArcLibelleModele", 180, "FicAffArchiveCourrierNomModele"},
    {"ColArcGenreModele", 180, "FicAffArchiveCourrierCategorie"},
}};
constexpr std::array<TColonne, 4> ColonnesResponsables = {{
    {"ColArcDestinataire", 140, "FicAffArchiveCourrierResponsables"},
    {"ColArcDateCourrier", 100, "FicAffArchiveCourrierDate"},
    {"ColArcLibelleModele", 180, "FicAffArchiveCourrierNomModele"},
    {"ColArcGenreModele", 180, "FicAffArchiveCourrierCategorie"},
}};

// A mode other than 0 or 1 counts as students, in line with the places that bound the mode to 2.
std::span<const TColonne> ColonnesDuMode(uint8_t mode)
{
    if (mode == 0)
        return ColonnesProfesseurs;
    if (mode == 1)
        return ColonnesResponsables;
    return ColonnesEleves;
}

constexpr int32_t HauteurTitre = 24, HauteurDates = 28, HauteurBoutons = 30, Marge = 4, LargeurCombo = 150,
                  HauteurLigneListe = 19, GenreConfirmation = 1;

// A text field of the row: its offset and its width.
struct TChamp {
    // The field is reached through these two numbers alone. offsetof follows a change in the
    // record's layout, but the widths below are written by hand and have to be kept equal to the
    // fields.
    uint16_t Decalage, Largeur;
};
constexpr TChamp ChNom{offsetof(TLigneArchiveCourrier, Nom), 256}, ChPrenom{offsetof(TLigneArchiveCourrier, Prenom), 256},
    ChClasse{offsetof(TLigneArchiveCourrier, Classe), 17},
    ChLibelle{offsetof(TLigneArchiveCourrier, LibelleLettreType), 41},
    ChTexte{offsetof(TLigneArchiveCourrier, Texte), 51},
    ChArchive{offsetof(TLigneArchiveCourrier, NomFichierArchive), 13}, ChCle1{offsetof(TLigneArchiveCourrier, Cle1), 256},
    ChCle2{offsetof(TLigneArchiveCourrier, Cle2), 256};

std::string Lu(const TLigneArchiveCourrier* l, TChamp champ) { return cadre::LireTexte(l, champ.Decalage, champ.Largeur); }

std::string NomComplet(const TLigneArchiveCourrier* l)
{
    std::string nom = Lu(l, ChNom);
    const std::string prenom = Lu(l, ChPrenom);
    // The space goes in only between two parts, so a row with a first name alone does not start
    // with a blank.
    if (!prenom.empty())
        nom += (nom.empty() ? "" : " ") + prenom;
    return nom;
}

// The text a row sorts on for a column.
std::string TexteTri(const TLigneArchiveCourrier* l, const std::string& colonne)
{
    if (colonne == "ColArcClasse")
        return Lu(l, ChClasse);
    if (colonne == "ColArcEleve" || colonne == "ColArcProfesseur" || colonne == "ColArcDestinataire")
        return NomComplet(l);
    // Year first, then month and day at fixed width, so that the order of the texts is the order
    // of the dates: December of one year comes before January of the next.
    if (colonne == "ColArcDateCourrier")
        return FormatDateTime("yyyymmdd", l->Date);
    if (colonne == "ColArcLibelleModele")
        return Lu(l, ChLibelle);
    // Sorted on the category's number while the cell shows its name, so the order need not be
    // alphabetical to the eye.
    if (colonne == "ColArcGenreModele")
        return std::to_string(l->Categorie);
    return "";
}

// What a cell of the list shows.
std::string TexteCellule(const TLigneArchiveCourrier* l, const std::string& colonne)
{
    if (colonne == "ColArcClasse")
        return Lu(l, ChClasse);
    if (colonne == "ColArcEleve" || colonne == "ColArcProfesseur" || colonne == "ColArcDestinataire")
        return NomComplet(l);
    // Heading rows leave the date and the category blank; the count column does the reverse and is
    // blank on letters.
    if (colonne == "ColArcDateCourrier")
        return l->EstLettre ? DateToStr(l->Date) : "";
    if (colonne == "ColArcLibelleModele")
        return Lu(l, ChLibelle);
    if (colonne == "ColArcGenreModele")
        return l->EstLettre ? TWinCourrier::NomCategorie(l->Categorie) : "";
    if (colonne == "ColArcCumul")
        return l->EstLettre ? "" : std::to_string(l->NombreCourriers);
    return "";
}

// The row record shown, read; null outside the table.
const TLigneArchiveCourrier* Lire(uint32_t numero)
{
    // The pointer returned is the table's own buffer: a second call overwrites what the first one
    // gave. Callers copy the fields or keep row numbers when they need more than one row.
    TLigneArchiveCourrier* t = ListeArchiveCourrier();
    return t != nullptr && numero != 0 && XiLireArticle(t, numero) ? t : nullptr;
}

// The row of a sent letter, 0 when the table holds none.
uint32_t LigneDuCourrier(uint32_t courrier)
{
    TLigneArchiveCourrier* t = ListeArchiveCourrier();
    if (t == nullptr || courrier == 0)
        return 0;
    // The search takes its key from the buffer, so it is cleared first and given only the letter's
    // number. Whatever row was read before is lost.
    std::memset(t, 0, sizeof *t);
    t->CourrierEnvoye = courrier;
    XiChercher(t, IA::Courrier);
    return XiResultat == 1 ? XiNumeroCourant(t) : 0;
}

// The texts of the kind's two sort columns.
void PoserCles(TLigneArchiveCourrier& l)
{
    // Fills the record in memory only; writing it to the table is left to the caller, as
    // CalculerClesTri does.
    const std::array<std::string, 2>& tris = Memoire.Tris[std::min<uint8_t>(Memoire.Mode, 2)];
    cadre::PoserTexte(&l, ChCle1.Decalage, ChCle1.Largeur, TexteTri(&l, tris[0]));
    cadre::PoserTexte(&l, ChCle2.Decalage, ChCle2.Largeur, TexteTri(&l, tris[1]));
}

// The row's flags set, written only when they change.
void FixerEtat(TLigneArchiveCourrier* l, bool visible, bool deplie)
{
    if (l->Visible == uint8_t(visible) && l->Deplie == uint8_t(deplie))
        return;
    l->Visible = visible;
    l->Deplie = deplie;
    // Writes the buffer back, so l must be the row last read from the table.
    XiModifier(l);
}

} // namespace
} // namespace fiche_archive_courrier
namespace fiac = fiche_archive_courrier;

uint8_t ModeArchive() { return fiac::Memoire.Mode; }
const std::array<std::string, 2>& ColonnesTriArchive(uint8_t mode) { return fiac::Memoire.Tris[std::min<uint8_t>(mode, 2)]; }

TFicheArchiveCourrier* TFicheArchiveCourrier::Instance() { return qobject_cast<TFicheArchiveCourrier*>(fiac::Instance.data()); }

TFicheArchiveCourrier::TFicheArchiveCourrier(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fiac::Instance);
    setObjectName(QStringLiteral("FicheArchiveCourrier"));
    resize(1000, 600);
    PanelArchiveCourrier = PanneauDeControles(this, "PanelArchiveCourrier", rect());
    FControleHeberge = PanelArchiveCourrier;
    // The panel can be resized apart from this form; the filter then lays its content out again.
    PanelArchiveCourrier->installEventFilter(this);
    PanelTitre = PlacerControle<TQxSkinPanelTitre>(PanelArchiveCourrier, "PanelTitre", {});
    PanelTitre->SetCaption(TexteTraduit("FicAffArchiveCourrierListeCourriers"));
    CBoxProfEleve = PlacerControle<QComboBox>(PanelArchiveCourrier, "CBoxProfEleve", {});
    for (const char* cle : fiac::TitreDEntree)
        CBoxProfEleve->addItem(TexteTraduit(cle));
    PanelDates = PlacerControle<QWidget>(PanelArchiveCourrier, "PanelDates", {});
    FChoixDates = TQxCustomFrame::Creer<TFrameChoixDates>(PanelDates);
    ListeArchive = PlacerControle<TQxSkinListe>(PanelArchiveCourrier, "ListeArchive", {});
    PanelFondPage = PlacerControle<QWidget>(PanelArchiveCourrier, "PanelFondPage", {});
    LabelFondPage = PlacerControle<QLabel>(PanelFondPage, "LabelFondPage", {});
    LabelFondPage->setAlignment(Qt::AlignCenter);
    LabelFondPage->setWordWrap(true);
    Apercu = new TFrameRichTextLettre(PanelFondPage);
    Apercu->setObjectName(QStringLiteral("Apercu"));
    Apercu->ReglesAvecPetitsNombres(true);
    Apercu->FixerOptionsAffichage(0);
    Apercu->AutoriserModification(false);
    Apercu->hide();
    PanelBoutons = PanneauDeControles(PanelArchiveCourrier, "PanelBoutons", {});
    BtnPleinEcran = PlacerControle<TQxbsSkinButton>(PanelBoutons, "BtnPleinEcran", {0, 2, 180, 24});
    BtnPleinEcran->SetCaption(TexteTraduit("FicAffArchiveCourrierRedaction"));
    BtnPleinEcran->setToolTip(TexteTraduit("FicAffArchiveCourrierRedaction"));
    BtnPleinEcran->OnClick = [this](QObject*) { BtnPleinEcranClick(); };
    BtnPleinEcran->hide();
    BtnReImprimer = PlacerControle<TQxbsSkinButton>(PanelBoutons, "BtnReImprimer", {190, 2, 160, 24});
    BtnReImprimer->SetCaption(TexteTraduit("FicAffArchiveCourrierReimprimer"));
    BtnReImprimer->OnClick = [this](QObject*) { BtnReImprimerClick(); };
    BtnSupprimer = PlacerControle<TQxbsSkinButton>(PanelBoutons, "BtnSupprimer", {360, 2, 160, 24});
    BtnSupprimer->SetCaption(TexteTraduit("FicAffArchiveCourrierSupprimer"));
    BtnSupprimer->OnClick = [this](QObject*) { BtnSupprimerClick(); };
    MontrerTexte(TraduireCle("FicAffArchiveCourrierSelectionnezUnCourrier"));
    PreparerColonnes();
    // The index is set before the signal is connected, and the handler is then called by hand.
    // Relying on the signal would fail for the students: their entry 0 is already current once the
    // combo is filled, so no change would be told.
    const auto entree = std::find(fiac::ModeDEntree.begin(), fiac::ModeDEntree.end(), fiac::Memoire.Mode);
    CBoxProfEleve->setCurrentIndex(int(entree - fiac::ModeDEntree.begin()));
    connect(CBoxProfEleve, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CBoxProfEleveChange(); });
    CBoxProfEleveChange();
}

TFicheArchiveCourrier::~TFicheArchiveCourrier()
{
    // The table is shared, not owned by one window: a window that is no longer the registered one
    // must leave it to its successor.
    if (fiac::Instance == this) {
        fiac::Instance = nullptr;
        DetruireListeArchiveCourrier();
    }
}

void TFicheArchiveCourrier::PreparerColonnes()
{
    // Runs again at each change of mode, because the modes have different columns; the old ones
    // are therefore removed first.
    TVokStringList& l = *ListeArchive->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    ListeArchive->SupprimerColonnes();
    for (const fiac::TColonne& c : fiac::ColonnesDuMode(fiac::Memoire.Mode)) {
        ListeArchive->AjouterColonne(
            c.Nom, c.Largeur,
            [titre = c.Titre](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                DessinerTitreFixeFicheListe(liste, titre, rect);
            },
            nullptr,
            [this, nom = std::string(c.Nom)](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect,
                                              TListVokDrawState etat) {
                DessinerCellule(nom, liste, ligne, rect, (etat & gdSelected) != 0);
            },
            // Changing a cell of a class or person row folds or unfolds it.
            [this](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                // No cell is really edited: the request to modify is refused and used as the
                // gesture that folds.
                continuer = false;
                // From grid row to position counted from 1: with one fixed row, grid row 3 is
                // position 3, the third row shown.
                Basculer(uint32_t(ligne - liste->FixedRows() + 1));
            },
            "");
    }
    l.SetFixedCols(0);
    l.SetFixedRows(1);
    l.SetDefaultRowHeight(fiac::HauteurLigneListe);
    l.ShowHint = true;
    l.ShowVokHint = true;
    ListeArchive->AffecterLibelleTri(1, TexteTraduit("WinConstTri1"));
    ListeArchive->AffecterLibelleTri(2, TexteTraduit("WinConstTri2"));
    ListeArchive->OnBoutonNiveauClick = [this](QObject*) { BtnStatNivClick(); };
    // The same conditions as in Basculer: a heading row, and an outline level other than 0.
    ListeArchive->SurRequeteModification = [this](QObject*, TListCoord c) {
        const TLigneArchiveCourrier* l = LireLigne(c.Y);
        return FNiveau != 0 && l != nullptr && !l->EstLettre;
    };
    // Letters alone are deleted, never while the base is consulted only.
    ListeArchive->SurRequeteSuppression = [this](QObject*, TListCoord c) {
        const TLigneArchiveCourrier* l = LireLigne(c.Y);
        return !cadre::ModeConsultation() && l != nullptr && l->EstLettre;
    };
    ListeArchive->SurSelection = [this](QObject*) { ListeArchiveSurSelection(); };
    ListeArchive->SurSuppression = [this](QObject*) { BtnSupprimerClick(); };
    ListeArchive->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeArchiveSurTrierColonnes(); };
    ListeArchive->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne& nom) {
        return nom != "ColArcDateCourrier" && nom != "ColArcCumul";
    };
    // The name is given back through the parameter, taken from the visible columns since a hidden
    // one would shift the numbering. Headings and the teacher column get an empty hint.
    ListeArchive->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = ListeArchive->NomColonneVisible(int32_t(colonne));
        const TLigneArchiveCourrier* l = LireLigne(int32_t(ligne));
        if (l == nullptr || !l->EstLettre || nom == "ColArcProfesseur")
            return std::string();
        return fiac::TexteCellule(l, nom);
    };
    ListeArchive->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    ListeArchive->SurAvancer = ListeArchive->SurAccederAuPremier;
}

const TLigneArchiveCourrier* TFicheArchiveCourrier::LireLigne(int32_t ligneGrille) const
{
    // The title row gives position 0, which LigneAffichee turns into row 0 and Lire into null.
    // Negative grid rows are brought to 0 as well, before the conversion to unsigned.
    return fiac::Lire(LigneAffichee(uint32_t(std::max(0, ligneGrille - ListeArchive->Liste()->FixedRows() + 1))));
}

uint32_t TFicheArchiveCourrier::LigneAffichee(uint32_t position) const
{
    // Positions count from 1 and FAffichees from 0. The result 0 means no row, which is why
    // callers test it.
    return position >= 1 && position <= FAffichees.size() ? FAffichees[position - 1] : 0;
}

void TFicheArchiveCourrier::DessinerCellule(const std::string& colonne, TVokStringList* liste, int32_t ligne,
                                            QRect& rect, bool selectionnee)
{
    QPainter* p = liste->Canvas();
    const TLigneArchiveCourrier* l = LireLigne(ligne);
    if (p == nullptr || l == nullptr)
        return;
    const std::string texte = fiac::TexteCellule(l, colonne);
    p->save();
    QFont police = p->font();
    if (!l->EstLettre) {
        police.setBold(true);
        if (!selectionnee) {
            const bool classe = l->TypeLigne == TypeLigneArchive::Classe;
            // Class headings take the first level's colour with white text, person headings the
            // second's with black.
            p->fillRect(rect, QCouleur(TQxSkinListe::CouleurNiveauListe(liste, classe ? 1 : 2, 3)));
            p->setPen(classe ? QColor(Qt::white) : QColor(Qt::black));
        }
    } else if (colonne == "ColArcLibelleModele" && l->LettreType == 0) {
        // A letter that refers to no template shows its stored template label in red italics.
        police.setItalic(true);
        if (!selectionnee)
            p->setPen(Qt::red);
    }
    // Comes after the other colours so that a selected cell is white whatever its kind.
    if (selectionnee)
        p->setPen(Qt::white);
    p->setFont(police);
    EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(texte),
                       (colonne == "ColArcCumul" ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
    p->restore();
}

void TFicheArchiveCourrier::Entrer()
{
    const double premier = InfosBase().DateDebutAnnee, dernier = InfosBase().DateFinAnnee;
    // Each bound is checked on its own: a start outside the year becomes its first day, an end
    // outside it the last day, and a date still inside is kept.
    if (fiac::Memoire.Debut < premier || fiac::Memoire.Debut > dernier)
        fiac::Memoire.Debut = premier;
    if (fiac::Memoire.Fin > dernier || fiac::Memoire.Fin < premier)
        fiac::Memoire.Fin = dernier;
    // Configured first: the chooser tells only the user's changes.
    FChoixDates->SurChangementDates = nullptr;
    FChoixDates->Configurer(fiac::Memoire.Debut, fiac::Memoire.Fin, premier, dernier, premier, dernier);
    FChoixDates->SurChangementDates = [this](QObject*, double debut, double fin) { ChangerPeriode(debut, fin); };
    const bool consultation = cadre::ModeConsultation();
    BtnReImprimer->setVisible(!consultation);
    BtnSupprimer->setVisible(!consultation);
    // From here on, a change of kind or period reads the letters again; until then the handlers
    // only note the choice.
    FEntree = true;
    Actualiser(0);
}

void TFicheArchiveCourrier::ReinitialiserPeriode()
{
    // The stored dates stay unless they fall outside the year. What goes is the selection, while
    // the chooser and the rows are set up again.
    FSelection.clear();
    Entrer();
}

void TFicheArchiveCourrier::Sortir()
{
    FEntree = false;
    // The row numbers mean nothing without the table destroyed below, so they go with it.
    FOrdre.clear();
    FAffichees.clear();
    DetruireListeArchiveCourrier();
}

double TFicheArchiveCourrier::DateDebut() const { return fiac::Memoire.Debut; }
double TFicheArchiveCourrier::DateFin() const { return fiac::Memoire.Fin; }
std::string TFicheArchiveCourrier::TextePeriode() const { return FChoixDates->TextePeriode(); }

void TFicheArchiveCourrier::ChangerPeriode(double debut, double fin)
{
    fiac::Memoire.Debut = debut;
    fiac::Memoire.Fin = fin;
    if (!FEntree)
        return;
    Actualiser(0);
    // Actualiser carries the selection over, but a new period starts with none. The handler is
    // called directly to bring FSelection, the preview and the buttons in line with the emptied
    // list.
    ListeArchive->ViderSelection();
    ListeArchiveSurSelection();
}

void TFicheArchiveCourrier::CBoxProfEleveChange()
{
    const int entree = CBoxProfEleve->currentIndex();
    // No entry chosen, index -1, counts as students.
    fiac::Memoire.Mode = entree >= 0 && entree < 3 ? fiac::ModeDEntree[size_t(entree)] : 2;
    FSelection.clear();
    PreparerColonnes();
    // Back to the plain list of letters, because only the students' list has an outline with
    // levels.
    FNiveau = 0;
    const bool eleves = fiac::Memoire.Mode == 2;
    ListeArchive->SetNombreNiveaux(eleves ? 3 : 0);
    ListeArchive->SetAvecBoutonSansCumul(eleves);
    if (eleves) {
        ListeArchive->AffecterConseilBoutonNiveau(0, TexteTraduit("FicAffArchiveCourrierHintBtnSansStat"));
        ListeArchive->AffecterConseilBoutonNiveau(1, TexteTraduit("FicAffArchiveCourrierHintBtnStatNiv1"));
        ListeArchive->AffecterConseilBoutonNiveau(2, TexteTraduit("FicAffArchiveCourrierHintBtnStatNiv2"));
        ListeArchive->AffecterConseilBoutonNiveau(3, TexteTraduit("FicAffArchiveCourrierHintBtnStatNiv3"));
    }
    ListeArchive->SetNiveauCourant(0);
    // The letters are read once the display is entered.
    if (!FEntree)
        return;
    Actualiser(0);
    ListeArchive->ViderSelection();
    ListeArchiveSurSelection();
}

void TFicheArchiveCourrier::CalculerClesTri()
{
    TLigneArchiveCourrier* t = ListeArchiveCourrier();
    if (t == nullptr)
        return;
    // Walked by the letter index and not by the sort index, whose order depends on the very keys
    // being rewritten here.
    for (uint32_t n : cadre::NumerosDansIndex(t, IndexArchiveCourrier::Courrier)) {
        XiLireArticle(t, n);
        fiac::PoserCles(*t);
        XiModifier(t);
    }
}

void TFicheArchiveCourrier::AppliquerNiveau()
{
    FAffichees.clear();
    TLigneArchiveCourrier* t = ListeArchiveCourrier();
    if (t == nullptr)
        return;
    if (FNiveau == 0) {
        // The letters alone, in the order of the sort columns.
        for (uint32_t n : cadre::NumerosDansIndex(t, IndexArchiveCourrier::Tri)) {
            XiLireArticle(t, n);
            // Headings are hidden but marked unfolded; letters keep their own flag.
            fiac::FixerEtat(t, t->EstLettre != 0, t->EstLettre ? t->Deplie != 0 : true);
            if (t->EstLettre)
                FAffichees.push_back(n);
        }
        return;
    }
    for (uint32_t n : FOrdre) {
        XiLireArticle(t, n);
        // The kinds are numbered by depth: class, person, letter. A level shows the kinds up to
        // its own number, and a heading is unfolded when its kind lies above the level's. Stopping
        // at persons, for instance, shows classes unfolded and persons folded. Folds the user made
        // by hand are overwritten, also when Actualiser comes through here.
        const bool visible = t->TypeLigne <= FNiveau;
        // A letter has nothing to unfold.
        fiac::FixerEtat(t, visible, t->EstLettre ? t->Deplie != 0 : t->TypeLigne < FNiveau);
        if (visible)
            FAffichees.push_back(n);
    }
}

void TFicheArchiveCourrier::Actualiser(int32_t)
{
    // The selection follows its letters into the table made again.
    std::vector<uint32_t> courriers;
    // Row numbers belong to the table about to be replaced, whereas a sent letter's number
    // survives. The selection is therefore turned into letter numbers before the build and looked
    // up again after it. Headings drop out, and so do letters the new table does not hold.
    for (uint32_t n : FSelection)
        if (const TLigneArchiveCourrier* l = fiac::Lire(n); l != nullptr && l->EstLettre)
            courriers.push_back(l->CourrierEnvoye);
    // The keys of the sort columns set as the rows are made.
    ConstruireListeArchiveCourrier(fiac::Memoire.Mode, fiac::Memoire.Debut, fiac::Memoire.Fin, fiac::PoserCles);
    // Every row is shown as built: index 1 gives the whole outline.
    FOrdre = cadre::NumerosDansIndex(ListeArchiveCourrier(), IndexArchiveCourrier::Affichage);
    FSelection.clear();
    for (uint32_t c : courriers)
        if (const uint32_t n = fiac::LigneDuCourrier(c))
            FSelection.push_back(n);
    // Reselectionner searches FSelection by halves and needs it in order.
    std::sort(FSelection.begin(), FSelection.end());
    AppliquerNiveau();
    Remplir();
    uint32_t lettres = 0;
    // Counts letters alone; the headings shown are left out of the caption.
    for (uint32_t n : FAffichees)
        lettres += fiac::Lire(n)->EstLettre;
    ListeArchive->LibelleExtraction().SetCaption(QString::number(lettres));
    // The width the list needs may have changed with its rows.
    Disposer();
}

void TFicheArchiveCourrier::Remplir()
{
    // Clearing and selecting lines below would otherwise reach ListeArchiveSurSelection, which
    // would replace FSelection before Reselectionner has used it.
    FRemplissage = true;
    ListeArchive->ViderSelection();
    ListeArchive->InitialiserLignes(int32_t(FAffichees.size()), 2, 0);
    // Sorting by columns is offered for the plain list only; an outline keeps the order it was
    // built in.
    ListeArchive->SetNombreTris(FNiveau == 0 ? 2 : 0);
    if (FNiveau == 0) {
        const std::array<std::string, 2>& tris = ColonnesTriArchive(fiac::Memoire.Mode);
        ListeArchive->AffecterColonneDeTri(1, tris[0]);
        ListeArchive->AffecterColonneDeTri(2, tris[1]);
    }
    // The other kinds have no such column.
    if (fiac::Memoire.Mode == 2)
        ListeArchive->AfficherColonne("ColArcCumul", FNiveau != 0);
    Reselectionner();
    FRemplissage = false;
    ListeArchive->Liste()->update();
}

void TFicheArchiveCourrier::Reselectionner()
{
    std::vector<uint32_t> gardee;
    for (size_t i = 0; i < FAffichees.size(); ++i)
        if (std::binary_search(FSelection.begin(), FSelection.end(), FAffichees[i])) {
            ListeArchive->SelectionnerLigne(uint32_t(i + 1));
            gardee.push_back(FAffichees[i]);
        }
    // Kept in the order shown, here 9 then 3, hence the new sort. A selected row that is no longer
    // shown leaves the selection for good.
    std::sort(gardee.begin(), gardee.end());
    FSelection = std::move(gardee);
}

void TFicheArchiveCourrier::BtnStatNivClick()
{
    FNiveau = uint8_t(std::clamp(ListeArchive->NiveauCourant(), 0, 3));
    AppliquerNiveau();
    Remplir();
    // Remplir silences the selection events and may shorten the selection, so the preview and
    // buttons are brought up to date here.
    SuivreSelection();
}

void TFicheArchiveCourrier::ListeArchiveSurTrierColonnes()
{
    fiac::Memoire.Tris[std::min<uint8_t>(fiac::Memoire.Mode, 2)] = {ListeArchive->ColonneDeTri(1),
                                                                   ListeArchive->ColonneDeTri(2)};
    // The keys have to be rewritten before AppliquerNiveau reads the sort index.
    CalculerClesTri();
    AppliquerNiveau();
    Remplir();
}

void TFicheArchiveCourrier::Basculer(uint32_t position)
{
    const uint32_t numero = LigneAffichee(position);
    TLigneArchiveCourrier* t = ListeArchiveCourrier();
    if (FNiveau == 0 || t == nullptr || numero == 0 || !XiLireArticle(t, numero) || t->EstLettre)
        return;
    // Taken now, because the loop below reads other rows into the same buffer.
    const uint32_t type = t->TypeLigne;
    const bool deplie = !t->Deplie;
    fiac::FixerEtat(t, true, deplie);
    // Only the rows under the clicked one are read: they follow it in the outline.
    const auto debut = std::find(FOrdre.begin(), FOrdre.end(), numero);
    if (debut == FOrdre.end())
        return;
    size_t etaientVisibles = 0;
    std::vector<uint32_t> visibles;
    bool personneDepliee = true;
    for (auto i = debut + 1; i != FOrdre.end(); ++i) {
        XiLireArticle(t, *i);
        // The branch ends at the first row as high as the clicked one or higher: the next class,
        // or for a person the next person or class.
        if (t->TypeLigne <= type)
            break;
        // Counted before the flag is rewritten. This is the number of rows to take out of
        // FAffichees, so the stored flags must always agree with that list.
        etaientVisibles += t->Visible;
        // Unfolding a class shows its persons, but letters only under persons left unfolded. With
        // one person unfolded over 2 letters and another folded over 3, four rows appear: two
        // persons and two letters. Folding hides everything in the branch.
        bool visible = deplie;
        if (deplie && t->TypeLigne == TypeLigneArchive::Personne)
            personneDepliee = t->Deplie != 0;
        else if (deplie && t->TypeLigne == TypeLigneArchive::Lettre && type == TypeLigneArchive::Classe)
            visible = personneDepliee;
        // Only visibility changes here; each person's own fold is kept, so a class opened again
        // looks as it did.
        fiac::FixerEtat(t, visible, t->Deplie != 0);
        if (visible)
            visibles.push_back(*i);
    }
    // The position counts from 1, so used as an offset it points just past the clicked row. With
    // 10, 20 shown and row 10 unfolded over 11 and 12, nothing is erased and the list becomes 10,
    // 11, 12, 20.
    const auto suite = FAffichees.begin() + position;
    FAffichees.insert(FAffichees.erase(suite, suite + ptrdiff_t(etaientVisibles)), visibles.begin(), visibles.end());
    Remplir();
}

void TFicheArchiveCourrier::ListeArchiveSurSelection()
{
    if (FRemplissage)
        return;
    FSelection.clear();
    for (int32_t i = 1; i <= ListeArchive->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = LigneAffichee(ListeArchive->LigneSelectionnee(i)))
            FSelection.push_back(n);
    // Sorted for the search in Reselectionner and without duplicates, since SuivreSelection takes
    // a size of 1 to mean a single row.
    std::sort(FSelection.begin(), FSelection.end());
    FSelection.erase(std::unique(FSelection.begin(), FSelection.end()), FSelection.end());
    SuivreSelection();
}

std::vector<uint32_t> TFicheArchiveCourrier::LettresSelectionnees() const
{
    // Gives row numbers, not records, because records would share one buffer. They follow the
    // table's numbering, not the order on screen.
    std::vector<uint32_t> lettres;
    for (uint32_t n : FSelection)
        if (const TLigneArchiveCourrier* l = fiac::Lire(n); l != nullptr && l->EstLettre)
            lettres.push_back(n);
    return lettres;
}

void TFicheArchiveCourrier::MontrerTexte(const std::string& texte)
{
    Apercu->hide();
    LabelFondPage->setText(QString::fromStdString(texte));
    LabelFondPage->show();
}

void TFicheArchiveCourrier::SuivreSelection()
{
    const int32_t selectionnees = ListeArchive->NombreLignesSelectionnees();
    const TLigneArchiveCourrier* derniere =
        selectionnees > 0 ? fiac::Lire(LigneAffichee(ListeArchive->LigneSelectionnee(selectionnees))) : nullptr;
    // Noted at once, since AfficherCourrier reads another row into the buffer. The last selected
    // line decides: if it is a heading, the buttons go grey even when letters are selected too.
    const bool lettre = derniere != nullptr && derniere->EstLettre;
    if (lettre && FSelection.size() == 1) {
        AfficherCourrier();
    } else {
        BtnPleinEcran->setEnabled(false);
        BtnPleinEcran->hide();
        MontrerTexte(FSelection.size() > 1
                         ? std::to_string(FSelection.size()) + " " + TraduireCle("FicAffArchiveCourrierCourriersSelectionnes")
                         : TraduireCle("FicAffArchiveCourrierSelectionnezUnCourrier"));
    }
    const bool actif = lettre && !FSelection.empty();
    BtnPleinEcran->setEnabled(actif);
    BtnReImprimer->setEnabled(actif);
    BtnSupprimer->setEnabled(actif);
}

void TFicheArchiveCourrier::AfficherCourrier()
{
    const std::vector<uint32_t> lettres = LettresSelectionnees();
    if (lettres.empty())
        return;
    Apercu->hide();
    const TLigneArchiveCourrier* l = fiac::Lire(lettres.front());
    // Copied out of the row's buffer before the archive is loaded.
    const std::string nom = fiac::Lu(l, fiac::ChArchive);
    if (Apercu->Courrier().Charger(nom)) {
        LabelFondPage->hide();
        Apercu->show();
        BtnPleinEcran->show();
        return;
    }
    // Nothing could be loaded, so there is nothing to open full screen and a message takes the
    // letter's place.
    BtnPleinEcran->hide();
    MontrerTexte(FSelection.size() == 1
                     ? TraduireCle("FicAffArchiveCourrierArchiveNonPresente")
                     : std::to_string(FSelection.size()) + " " + TraduireCle("FicAffArchiveCourrierCourriersSelectionnes"));
}

TLettreArchivee TFicheArchiveCourrier::LettreDeLigne(uint32_t numero) const
{
    // A row that cannot be read leaves the structure as constructed.
    TLettreArchivee lettre;
    if (const TLigneArchiveCourrier* l = fiac::Lire(numero)) {
        lettre.Genre = l->GenreDestinataire;
        lettre.Categorie = l->Categorie;
        lettre.Ressource = l->Destinataire;
        lettre.LettreType = l->LettreType;
        lettre.Commentaire = fiac::Lu(l, fiac::ChTexte);
    }
    return lettre;
}

void TFicheArchiveCourrier::BtnReImprimerClick()
{
    const std::vector<uint32_t> lettres = LettresSelectionnees();
    if (lettres.empty())
        return;
    ExecuterSousPatienceSkinSimple(TraduireCle("WinConstTraitementEnCours"), [&] {
        // One printing object serves all the letters and ends with this block.
        TImpressionCourriers impression(TraduireCle("FicAffArchiveCourrierListeCourriers"));
        for (uint32_t n : lettres) {
            const TLigneArchiveCourrier* l = fiac::Lire(n);
            // An archive that cannot be read prints nothing.
            if (l != nullptr && Apercu->Courrier().Charger(fiac::Lu(l, fiac::ChArchive)))
                impression.Imprimer(Apercu->Courrier());
        }
    });
    // The preview's document served to load each letter, so the display is set again from the
    // selection.
    SuivreSelection();
}

void TFicheArchiveCourrier::BtnSupprimerClick()
{
    const std::vector<uint32_t> lettres = LettresSelectionnees();
    // Checked here as well as on the button, because the list's own deletion event also ends in
    // this method.
    if (cadre::ModeConsultation() || lettres.empty())
        return;
    if (AfficherMessage(true, TraduireCle("FicAffArchiveCourrierSupprimerArchivesSelectionnees"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, fiac::GenreConfirmation) != ResultatMessage::Oui)
        return;
    for (uint32_t n : lettres) {
        // This is the buffer that Lire fills on the next line, so l then holds row n. The loop
        // counts on the other row numbers staying valid after a deletion.
        TLigneArchiveCourrier* l = ListeArchiveCourrier();
        if (fiac::Lire(n) == nullptr)
            continue;
        // The record takes its archive file with it, inside the sent-letters folder only.
        if (SupprimerCourrierEnvoye(l->CourrierEnvoye))
            XiSupprimer(l);
    }
    ListeArchive->ViderSelection();
    FSelection.clear();
    // The table is built again without the deleted letters. FSelection is emptied first so that
    // nothing is carried over.
    Actualiser(0);
    ListeArchiveSurSelection();
}

void TFicheArchiveCourrier::BtnPleinEcranClick()
{
    const std::vector<uint32_t> lettres = LettresSelectionnees();
    if (lettres.empty())
        return;
    // With several letters selected, the one with the lowest row number is opened.
    const std::string nom = fiac::Lu(fiac::Lire(lettres.front()), fiac::ChArchive);
    const uint32_t ajoute = AfficherArchivePleinEcran(nom, LettreDeLigne(lettres.front()));
    // 0 means that the window archived no new letter, and the selection stays as it was.
    if (ajoute != 0) {
        // The letter archived anew becomes the only one selected, found by the record the window added.
        FSelection.clear();
        Actualiser(0);
        // A letter outside the current period or kind has no row here, and the selection then
        // stays empty.
        if (const uint32_t n = fiac::LigneDuCourrier(ajoute)) {
            FSelection = {n};
            // The same guard as in Remplir, so that selecting the line does not come back as a
            // user's choice.
            FRemplissage = true;
            Reselectionner();
            FRemplissage = false;
            ListeArchive->MontrerSelection();
        }
    }
    SuivreSelection();
}

void TFicheArchiveCourrier::Disposer()
{
    const int32_t l = PanelArchiveCourrier->width(), h = PanelArchiveCourrier->height();
    const int32_t largeur = std::max(0, l - 2 * fiac::Marge);
    PanelTitre->setGeometry(fiac::Marge, 0, largeur, fiac::HauteurTitre);
    CBoxProfEleve->setGeometry(fiac::Marge, fiac::HauteurTitre + 3, fiac::LargeurCombo, fiac::HauteurDates - 6);
    const int32_t xDates = 2 * fiac::Marge + fiac::LargeurCombo;
    PanelDates->setGeometry(xDates, fiac::HauteurTitre, std::max(0, l - xDates - fiac::Marge), fiac::HauteurDates);
    FChoixDates->setGeometry(0, 0, PanelDates->width(), fiac::HauteurDates);
    int32_t bas = h;
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while the
    // parent window is not yet shown.
    if (!PanelBoutons->isHidden()) {
        bas -= fiac::HauteurBoutons;
        PanelBoutons->setGeometry(fiac::Marge, bas, largeur, fiac::HauteurBoutons);
    }
    const int32_t haut = fiac::HauteurTitre + fiac::HauteurDates + fiac::Marge;
    // In a panel 600 high with its buttons, the bottom is 570 and the top 56, which leaves 510.
    const int32_t hauteur = std::max(0, bas - haut - fiac::Marge);
    // The list takes the width it needs, the letter the rest.
    const int32_t largeurListe = std::min(ListeArchive->LargeurNecessaire(), std::max(0, largeur - 320));
    const QRect liste(fiac::Marge, haut, largeurListe, hauteur);
    // The rounded list keeps the shape of its last paint: a shape of another size would hide it.
    if (liste.size() != ListeArchive->size())
        ListeArchive->clearMask();
    ListeArchive->setGeometry(liste);
    // QRect's right edge is the last pixel inside, hence the 1. In a panel 1000 wide the list
    // takes at most 672, the page then starts at 684 and is 312 wide.
    const int32_t xPage = liste.right() + 1 + 2 * fiac::Marge;
    PanelFondPage->setGeometry(xPage, haut, std::max(0, l - xPage - fiac::Marge), hauteur);
    LabelFondPage->setGeometry(0, 0, PanelFondPage->width(), PanelFondPage->height());
    Apercu->setGeometry(0, 0, PanelFondPage->width(), PanelFondPage->height());
}

// Asks for no size of its own: both values stay as the caller set them.
void TFicheArchiveCourrier::GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) {}

void TFicheArchiveCourrier::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // Called directly because a placement that leaves the panel's size unchanged sends no resize
    // event.
    Disposer();
}

bool TFicheArchiveCourrier::eventFilter(QObject* objet, QEvent* e)
{
    // The event is only observed and still goes on to the base class.
    if (objet == PanelArchiveCourrier && e->type() == QEvent::Resize)
        Disposer();
    return TFormAffichageVOK::eventFilter(objet, e);
}

void InscrireFicheArchiveCourrier()
{
    VOK_UNITE_INSCRITE();
    // The display is registered under its class name with a function that creates it on demand.
    InscrireClasseAffichage("TFicheArchiveCourrier", [] { return std::make_unique<TFicheArchiveCourrier>(); });
}
