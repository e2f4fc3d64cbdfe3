/*
 * Lists the SMS sent over a period, one row per SMS or gathered under total rows by date, by kind
 * or class and by recipient, with the total cost below. Entrer restores the remembered level, sort
 * and period, then Actualiser has FInfos rebuild its rows for that period and Remplir tells the
 * grid how many to show. The grid holds no text of its own: its callbacks turn a grid row into an
 * FInfos row through LigneDeGrille when they draw, select or give a hint. A change of level, sort
 * or fold alters FInfos and needs Remplir alone, while a new period or new states go through
 * Actualiser. Ticked rows are copied into FInfos.Selection, which the deletion works from.
 */
#include "publication/ui/FicheAffSMSEnvoyes.h"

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
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/WinElargissementColonne.h"
#include "publication/WinAffSMSType.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinEnvoiSMS.h"
#include "publication/WinSMS.h"
#include "publication/ui/ControlesPublication.h"
#include "settings/InfosBase.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fiche_aff_sms_envoyes {
namespace {

namespace C = ColonneSMSEnvoye;

// The display that the refresh callback reaches. As a QPointer it reads as null once the widget is
// destroyed, so testing it is enough before a call.
QPointer<TFormAffichageVOK> Instance;

// Kept from one visit of the display to the next while the program runs.
struct TMemoire {
    // 0 lists the SMS without totals and allows a sort; another value brings in total rows and the
    // count column.
    uint8_t Niveau = 0;
    // An index into Colonnes, or Aucune when the list names no known sort column; readers must
    // therefore check the range before indexing.
    uint8_t ColonneTri = 0;
    // Both are written as soon as the period changes, not on leaving the display. A bound outside
    // the school year is replaced in Entrer, which is how the initial zeros become the whole year.
    double Debut = 0, Fin = 0;
};
TMemoire Memoire;

// Nom is the key by which the list finds the column again for sorting, widths and hints. Largeur
// is the base width that Elargir starts from.
struct TColonne {
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
};
// The position in this table is the column's number in ColonneSMSEnvoye: the two orders must stay
// the same, as drawing, sorting and merging index one with the other.
constexpr std::array<TColonne, 8> Colonnes = {{
    {"ColDate", 150, "WinAffSMSEnvoyesDate"},
    {"ColClasse", 100, "WinAffSMSEnvoyesClasse"},
    {"ColNomDest", 150, "WinAffSMSEnvoyesDest"},
    {"ColSMSType", 200, "WinAffSMSEnvoyesSMSType"},
    {"ColTelDest", 120, "WinAffSMSEnvoyesTelDest"},
    {"ColEtat", 130, "WinAffSMSEnvoyesEtat"},
    {"ColNombre", 40, "WinAffSMSEnvoyesNb"},
    {"ColCout", 50, "WinAffSMSEnvoyesCout"},
}};
// The columns that share the room left, each with the coefficient 2.
constexpr std::array<uint8_t, 4> ColonnesElargies = {C::Classe, C::NomDest, C::SMSType, C::TelDest};

// Heights in pixels of the strips that Disposer stacks around the list, and the margin between
// them.
constexpr int32_t HauteurTitre = 24, HauteurPeriode = 28, HauteurInfos = 36, HauteurBoutons = 30, Marge = 4;
constexpr int32_t GenreInformation = 3;

// Turns the list's sort column back into its number. An empty or unknown name gives Aucune, which
// FixerColonneTri also receives.
uint8_t ColonneNommee(const std::string& nom)
{
    for (size_t i = 0; i < Colonnes.size(); ++i)
        if (nom == Colonnes[i].Nom)
            return uint8_t(i);
    return C::Aucune;
}

std::string Cout(double cout) { return Format("%.3f", {cout}); }

// What a kind or class total shows: the kind's short title for teachers and guardians, the class for students.
std::string TexteGroupe(const TLigneSMSEnvoye& l)
{
    if (l.GenreDestinataire != GenreDestinataire::Eleve)
        return TitreGenreDestinataire(l.GenreDestinataire);
    // A student without a class gets a label of its own, so that the total row is not left blank.
    return l.Classe.empty() ? TraduireCle("WinAffSMSEnvoyesSansClasse") : l.Classe;
}

// The first and last columns a total row's cell is drawn over; the cell alone when it is not merged.
std::pair<uint8_t, uint8_t> Etendue(const TLigneSMSEnvoye& l, uint8_t colonne)
{
    // The count and the cost come after the state and keep their own figures, so they stay out of
    // the merge.
    if (colonne > C::Etat)
        return {colonne, colonne};
    // The merge begins at the column of the row's own level and runs to the state. On a level 2
    // row, the class to the state (1 to 5) form one span and the date (0) stays alone; on level 3
    // the span starts at the recipient (2).
    const uint8_t premiere = l.Niveau == 1 ? C::Date : l.Niveau == 2 ? C::Classe : C::NomDest;
    return colonne >= premiere ? std::pair{premiere, C::Etat} : std::pair{colonne, colonne};
}

// Cells of one merged span must get the same text here, because DessinerCellule has each of them
// draw a slice of it.
std::string TexteTotal(const TInfosAffichageSMSEnvoyes& infos, const TLigneSMSEnvoye& l, uint8_t colonne)
{
    if (colonne == C::Nombre)
        return std::to_string(l.Nombre);
    if (colonne == C::Cout)
        return Cout(l.Cout);
    // The tests go from the outermost level inwards. A level 3 row gives its date in the first
    // column, its group in the second and the recipient's name in the others up to the state; a
    // level 1 row gives the date in all of them.
    if (l.Niveau == 1 || colonne == C::Date)
        return infos.TexteDate(l);
    if (l.Niveau == 2 || colonne == C::Classe)
        return TexteGroupe(l);
    return l.NomDestinataire;
}

std::string TexteCelluleSMS(const TInfosAffichageSMSEnvoyes& infos, const TLigneSMSEnvoye& l, uint8_t colonne)
{
    switch (colonne) {
    case C::Date:
        return infos.TexteDate(l);
    case C::Classe:
        return l.Classe;
    case C::NomDest:
        return l.NomDestinataire;
    case C::SMSType:
        return l.LibelleType;
    case C::TelDest:
        return l.Telephone;
    case C::Etat:
        return l.Etat;
    case C::Cout:
        return Cout(l.Cout);
    default:
        // The count lands here: a single SMS leaves that cell empty, even when totals make the
        // column visible.
        return "";
    }
}

} // namespace
} // namespace fiche_aff_sms_envoyes
namespace fase = fiche_aff_sms_envoyes;

TFicheAffSMSEnvoyes::TFicheAffSMSEnvoyes(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fase::Instance);
    setObjectName(QStringLiteral("FicheAffSMSEnvoyes"));
    resize(1000, 600);
    PanelSMSEnvoyes = PanneauDeControles(this, "PanelSMSEnvoyes", rect());
    FControleHeberge = PanelSMSEnvoyes;
    // The layout follows the size of this panel rather than the form's, so its resize events are
    // watched in eventFilter.
    PanelSMSEnvoyes->installEventFilter(this);
    // The empty rectangles given here and below are filled in by Disposer, once the panel's size
    // and the visible strips are known.
    PanelTitre = PlacerControle<TQxSkinPanelTitre>(PanelSMSEnvoyes, "PanelTitre", {});
    PanelTitre->SetCaption(TexteTraduit("FicAffSMSEnvoyesTitre"));
    PanelPeriode = PlacerControle<QWidget>(PanelSMSEnvoyes, "PanelPeriode", {});
    FChoixDates = TQxCustomFrame::Creer<TFrameChoixDates>(PanelPeriode);
    ListeSMS = PlacerControle<TQxSkinListe>(PanelSMSEnvoyes, "ListeSMS", {});
    PanelInfos = PlacerControle<QLabel>(PanelSMSEnvoyes, "PanelInfos", {});
    PanelInfos->setWordWrap(true);
    PanelBoutons = PanneauDeControles(PanelSMSEnvoyes, "PanelBoutons", {});
    BtnSupprimerSMS = PlacerControle<TQxbsSkinButton>(PanelBoutons, "BtnSupprimerSMS", {0, 2, 240, 24});
    BtnSupprimerSMS->SetCaption(TexteTraduit("FicAffSMSEnvoyesSupprimerSMS"));
    BtnSupprimerSMS->OnClick = [this](QObject*) { BtnSupprimerSMSClick(); };
    BtnMAJSMS = PlacerControle<TQxbsSkinButton>(PanelBoutons, "BtnMAJSMS", {250, 2, 240, 24});
    BtnMAJSMS->SetCaption(TexteTraduit("FicAffSMSEnvoyesMAJEtat"));
    BtnMAJSMS->OnClick = [this](QObject*) { BtnMAJSMSClick(); };
    PanelCoutTotal = PanneauDeControles(PanelSMSEnvoyes, "PanelCoutTotal", {});
    PanelCoutTotal->SetColor(TQxSkinListe::CouleurSkin(0, 6));
    // Qt fills the background with the palette's Window colour, hence the palette set just after
    // with the same colour as the panel.
    PanelCoutTotal->setAutoFillBackground(true);
    QPalette palette = PanelCoutTotal->palette();
    palette.setColor(QPalette::Window, QCouleur(TQxSkinListe::CouleurSkin(0, 6)));
    PanelCoutTotal->setPalette(palette);
    LabelCoutTotal = PlacerControle<QLabel>(PanelCoutTotal, "LabelCoutTotal", {6, 2, 110, 20});
    LabelCoutTotal->setText(TexteTraduit("FicAffSMSEnvoyesCoutTotal"));
    LabelValeurCoutTotal = PlacerControle<QLabel>(PanelCoutTotal, "LabelValeurCoutTotal", {116, 2, 70, 20});
    LabelValeurCoutTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PreparerColonnes();
}

TFicheAffSMSEnvoyes::~TFicheAffSMSEnvoyes()
{
    // Cleared only while it still points here: destroying a display that another has replaced must
    // not wipe out the newer one.
    if (fase::Instance == this)
        fase::Instance = nullptr;
}

void TFicheAffSMSEnvoyes::PreparerColonnes()
{
    TVokStringList& l = *ListeSMS->Liste();
    l.SetVokOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    ListeSMS->SupprimerColonnes();
    for (size_t i = 0; i < fase::Colonnes.size(); ++i) {
        const fase::TColonne& c = fase::Colonnes[i];
        // Copied into the drawing callback, which outlives this loop and needs its own column's
        // number.
        const uint8_t colonne = uint8_t(i);
        ListeSMS->AjouterColonne(
            c.Nom, c.Largeur,
            [titre = c.Titre](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                DessinerTitreFixeFicheListe(liste, titre, rect);
            },
            nullptr,
            [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(colonne, liste, ligne, rect, (etat & gdSelected) != 0);
            },
            // Changing a cell of a total row folds or unfolds it.
            [this](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                // Refused before the fold, since the request serves as a command and the cell has
                // no value to type in.
                continuer = false;
                // From grid row to data row, counted from 1: with one title row, grid row 1 gives
                // 1 - 1 + 1 = 1.
                ModifierLigne(ligne - liste->FixedRows() + 1);
            },
            "");
    }
    l.SetFixedCols(0);
    l.SetFixedRows(1);
    l.ShowHint = true;
    l.ShowVokHint = true;
    ListeSMS->SetNombreNiveaux(4);
    ListeSMS->SetAvecBoutonSansCumul(true);
    ListeSMS->OnBoutonNiveauClick = [this](QObject*) { ListeSMSBoutonNiveauClick(); };
    // Only SMS rows are selected, so that the selection holds SMS records alone.
    ListeSMS->SurRequeteSelection = [this](QObject*, TListCoord c) {
        const TLigneSMSEnvoye* ligne = LigneDeGrille(c.Y);
        return ligne != nullptr && !ligne->EstTotal();
    };
    ListeSMS->SurRequeteModification = [this](QObject*, TListCoord c) {
        const TLigneSMSEnvoye* ligne = LigneDeGrille(c.Y);
        return FInfos.Niveau != 0 && ligne != nullptr && ligne->EstTotal();
    };
    ListeSMS->SurRequeteSuppression = [this](QObject*, TListCoord) {
        // The deletion bears on the whole selection, so the cell's coordinates are ignored and an
        // empty selection refuses it.
        return !cadre::ModeConsultation() && !FInfos.Selection.empty();
    };
    ListeSMS->SurSelection = [this](QObject*) { ListeSMSSurSelection(); };
    ListeSMS->SurSuppression = [this](QObject*) { BtnSupprimerSMSClick(); };
    ListeSMS->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        // The sort works on the rows already built, so Remplir is enough and the SMS of the period
        // are not gathered again.
        FInfos.FixerColonneTri(fase::ColonneNommee(ListeSMS->ColonneDeTri(1)));
        Remplir();
    };
    ListeSMS->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        const TLigneSMSEnvoye* l = LigneDeGrille(ligne);
        return l == nullptr ? std::string() : TraduireCleFormat("FicAffSMSEnvoyesA", {l->NomDestinataire});
    };
    ListeSMS->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne& nom) { return nom == "ColSMSType"; };
    ListeSMS->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        // The column number counts visible columns, so it cannot index Colonnes directly: with
        // ColNombre hidden, position 6 is the cost and not the count.
        nom = ListeSMS->NomColonneVisible(int32_t(colonne));
        const TLigneSMSEnvoye* l = LigneDeGrille(int32_t(ligne));
        if (l == nullptr)
            return std::string();
        // The row carries the type's label; the message itself is fetched by the SMS number when
        // the hint is asked for. A total row stands for several SMS and gives no text.
        if (nom == "ColSMSType")
            return l->EstTotal() ? std::string() : TexteSMS(l->NumeroSMS);
        if (nom == "ColNomDest")
            return l->NomDestinataire;
        if (nom == "ColClasse")
            return l->Classe;
        return std::string();
    };
    ListeSMS->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    ListeSMS->SurAvancer = ListeSMS->SurAccederAuPremier;
}

// The gateway from the grid's callbacks to FInfos. The pointer is null on the title row and past
// the last row, so callers must test it.
const TLigneSMSEnvoye* TFicheAffSMSEnvoyes::LigneDeGrille(int32_t ligne) const
{
    const int32_t position = ligne - ListeSMS->Liste()->FixedRows() + 1;
    // The title row gives position 0 and is stopped by the first test, which also keeps a negative
    // number from the unsigned conversion.
    if (position < 1 || uint32_t(position) > FInfos.NombreLignesAffichees())
        return nullptr;
    return FInfos.Ligne(uint32_t(position));
}

void TFicheAffSMSEnvoyes::DessinerCellule(uint8_t colonne, TVokStringList* liste, int32_t ligne, QRect& rect,
                                          bool selectionnee)
{
    QPainter* p = liste->Canvas();
    const TLigneSMSEnvoye* l = LigneDeGrille(ligne);
    if (p == nullptr || l == nullptr)
        return;
    const uint16_t alignement = (colonne == ColonneSMSEnvoye::Nombre || colonne == ColonneSMSEnvoye::Cout ? DT_RIGHT : DT_LEFT) | DT_VCENTER |
                                DT_SINGLELINE;
    // A plain SMS row changes nothing in the painter, so it can leave before the save below.
    if (!l->EstTotal()) {
        EcrireTexteCellule(*p, rect, 3, 0, QString::fromStdString(fase::TexteCelluleSMS(FInfos, *l, colonne)), alignement);
        return;
    }
    // The bold font, the pen and the clipping set from here on must not reach the next cell drawn
    // with the same painter; the restore at the end undoes them.
    p->save();
    QFont police = p->font();
    police.setBold(true);
    p->setFont(police);
    // A selected cell keeps the colours the list has already set, so that the selection stays
    // visible.
    if (!selectionnee && FInfos.Niveau != 0) {
        // The date of kind, class and recipient totals, and the class of recipient totals, stand out of the
        // level's colour.
        const bool aPart = (colonne == ColonneSMSEnvoye::Date && l->Niveau >= 2) || (colonne == ColonneSMSEnvoye::Classe && l->Niveau == 3);
        if (aPart) {
            p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
            p->setPen(QCouleur(ListeSMS->JeuCouleurs().Couleurs[4]));
        } else {
            p->fillRect(rect, QCouleur(TQxSkinListe::CouleurNiveauListe(liste, l->Niveau, 4)));
            p->setPen(l->Niveau == 1 ? QColor(Qt::white) : QColor(Qt::black));
        }
    }
    // A merged cell draws its share of the text written over the whole span.
    const auto [premiere, derniere] = fase::Etendue(*l, colonne);
    // Widened to the whole span while rect stays the cell. For the SMS type on a recipient total,
    // at base widths, the left edge moves back by 150 and one line, and the right edge moves on by
    // 120 + 130 and two lines. Each cell thus places the text at the same spot.
    QRect zone = rect;
    for (uint8_t c = premiere; c < colonne; ++c)
        zone.setLeft(zone.left() - ListeSMS->LargeurColonneNommee(fase::Colonnes[c].Nom) - TQxSkinListe::LargeurTraitListe());
    for (uint8_t c = colonne + 1; c <= derniere; ++c)
        zone.setRight(zone.right() + ListeSMS->LargeurColonneNommee(fase::Colonnes[c].Nom) + TQxSkinListe::LargeurTraitListe());
    // Without this clipping, each cell of the span would write the full text over its neighbours.
    p->setClipRect(rect);
    EcrireTexteCellule(*p, zone, 3, 0, QString::fromStdString(fase::TexteTotal(FInfos, *l, colonne)), alignement);
    p->restore();
}

void TFicheAffSMSEnvoyes::Entrer()
{
    FInfos.Niveau = fase::Memoire.Niveau;
    FInfos.ColonneTri = fase::Memoire.ColonneTri;
    const double premier = InfosBase().DateDebutAnnee, dernier = InfosBase().DateFinAnnee;
    // A start outside the current school year, as when another year has been opened, goes back to
    // the first day; the end goes back to the last day in the same way. The period is thus within
    // the year before the strip and the rows use it.
    if (fase::Memoire.Debut < premier || fase::Memoire.Debut > dernier)
        fase::Memoire.Debut = premier;
    if (fase::Memoire.Fin < premier || fase::Memoire.Fin > dernier)
        fase::Memoire.Fin = dernier;
    ConfigurerDates();
    ListeSMS->SetNiveauCourant(FInfos.Niveau);
    // One sort is allowed before its column is assigned; Remplir takes it away again when the
    // level shows totals.
    ListeSMS->SetNombreTris(1);
    // Aucune or an out-of-range number falls back on the date column.
    ListeSMS->AffecterColonneDeTri(1, FInfos.ColonneTri < fase::Colonnes.size() ? fase::Colonnes[FInfos.ColonneTri].Nom
                                                                               : fase::Colonnes[0].Nom);
    // Settled before Actualiser, whose final Disposer gives the strip's height to the list when it
    // is hidden.
    PanelBoutons->setVisible(!cadre::ModeConsultation());
    Actualiser(0);
}

void TFicheAffSMSEnvoyes::ConfigurerDates()
{
    const double premier = InfosBase().DateDebutAnnee, dernier = InfosBase().DateFinAnnee;
    // Configured first: the strip tells only the user's changes.
    FChoixDates->SurChangementDates = nullptr;
    FChoixDates->Configurer(fase::Memoire.Debut, fase::Memoire.Fin, premier, dernier, premier, dernier);
    FChoixDates->SurChangementDates = [this](QObject*, double debut, double fin) { ChangerPeriode(debut, fin); };
}

void TFicheAffSMSEnvoyes::DatesAnneeScolaireChangees()
{
    const double premier = InfosBase().DateDebutAnnee, dernier = InfosBase().DateFinAnnee;
    // Unlike Entrer, a date outside the year moves to the nearest bound. The max keeps the upper
    // bound from falling below the lower one, a case in which std::clamp is undefined.
    for (double* date : {&fase::Memoire.Debut, &fase::Memoire.Fin})
        *date = std::clamp(*date, premier, std::max(premier, dernier));
    ConfigurerDates();
}

// The period is not saved here, because ChangerPeriode records it at once.
void TFicheAffSMSEnvoyes::Sortir()
{
    fase::Memoire.Niveau = FInfos.Niveau;
    fase::Memoire.ColonneTri = FInfos.ColonneTri;
}

void TFicheAffSMSEnvoyes::ChangerPeriode(double debut, double fin)
{
    // Recorded before the refresh, since Actualiser takes the period from here and not from
    // arguments.
    fase::Memoire.Debut = debut;
    fase::Memoire.Fin = fin;
    Actualiser(0);
}

std::string TFicheAffSMSEnvoyes::TextePeriode() const { return FChoixDates->TextePeriode(); }

// Rebuilds the rows from the remembered period, then everything drawn from them. The argument is
// ignored.
void TFicheAffSMSEnvoyes::Actualiser(int32_t)
{
    FInfos.Construire(fase::Memoire.Debut, fase::Memoire.Fin);
    Remplir();
    // The total comes from the built period, so folding rows or changing the level leaves it as it
    // is.
    LabelValeurCoutTotal->setText(QString::fromStdString(fase::Cout(FInfos.CoutTotal)));
    const double miseAJour = InfosBase().DateSMS;
    // Without an update date the strip is hidden. This must come before Disposer, which reserves
    // its height only when it is shown.
    PanelInfos->setVisible(miseAJour > 0);
    if (miseAJour > 0)
        PanelInfos->setText(QString::fromStdString(
            TraduireCleFormat("FicAffSMSEnvoyesDerniereMAJ", {DateToStr(miseAJour), BtnMAJSMS->Caption().toStdString()})));
    Disposer();
}

void TFicheAffSMSEnvoyes::Remplir()
{
    // Selection events raised while the rows are being replaced are ignored, as they would read a
    // half-filled list. The explicit call to ListeSMSSurSelection below then brings
    // FInfos.Selection and the delete button into line once.
    FRemplissage = true;
    ListeSMS->ViderSelection();
    ListeSMS->InitialiserLignes(int32_t(FInfos.NombreLignesAffichees()), 2, 0);
    // Sorting by a column is offered without totals only.
    ListeSMS->SetNombreTris(FInfos.Niveau == 0 ? 1 : 0);
    ListeSMS->AfficherColonne("ColNombre", FInfos.Niveau != 0);
    FRemplissage = false;
    // Comes after the count column is shown or hidden, as this changes the width left to share.
    Elargir();
    ListeSMSSurSelection();
    ListeSMS->Liste()->update();
}

void TFicheAffSMSEnvoyes::Elargir()
{
    // The list hidden while its columns change width.
    const bool visible = !ListeSMS->isHidden();
    ListeSMS->setVisible(false);
    // Back to the base widths first: otherwise the columns would keep the earlier widening and
    // could not shrink with the panel.
    for (uint8_t c : fase::ColonnesElargies)
        ListeSMS->AffecterLargeurColonneNommee(fase::Colonnes[c].Nom, fase::Colonnes[c].Largeur);
    // On a panel 1000 wide with 920 needed, 1000 - 8 - 920 leaves 72 to share. With nothing left,
    // the base widths stay.
    const int32_t reste = PanelSMSEnvoyes->width() - 2 * fase::Marge - ListeSMS->LargeurNecessaire();
    if (reste > 0) {
        TTableElargissementsColonnes elargissement;
        for (uint8_t c : fase::ColonnesElargies)
            elargissement.AjouterColonne(fase::Colonnes[c].Nom, 2, 0);
        elargissement.Elargir(*ListeSMS, reste);
    }
    ListeSMS->setVisible(visible);
}

void TFicheAffSMSEnvoyes::Disposer()
{
    const int32_t l = PanelSMSEnvoyes->width(), h = PanelSMSEnvoyes->height();
    const int32_t largeur = std::max(0, l - 2 * fase::Marge);
    PanelTitre->setGeometry(fase::Marge, 0, largeur, fase::HauteurTitre);
    PanelPeriode->setGeometry(fase::Marge, fase::HauteurTitre, largeur, fase::HauteurPeriode);
    FChoixDates->setGeometry(0, 0, largeur, fase::HauteurPeriode);
    // The lower edge still free: the strips are stacked upwards from the bottom, and a hidden one
    // takes no room.
    int32_t bas = h;
    if (!PanelBoutons->isHidden()) {
        bas -= fase::HauteurBoutons;
        PanelBoutons->setGeometry(fase::Marge, bas, std::max(0, largeur - 200), fase::HauteurBoutons);
    }
    if (!PanelInfos->isHidden()) {
        bas -= fase::HauteurInfos;
        PanelInfos->setGeometry(fase::Marge, bas, largeur, fase::HauteurInfos);
    }
    const int32_t haut = fase::HauteurTitre + fase::HauteurPeriode + fase::Marge;
    const int32_t hauteurCout = 24;
    // The list takes what remains. At a height of 600 with both strips shown, bas is 600 - 30 - 36
    // = 534 and haut is 56, so the list gets 534 - 56 - 24 - 4 = 450. A panel too low gives 0
    // rather than a negative height.
    const QRect liste(fase::Marge, haut, largeur, std::max(0, bas - haut - hauteurCout - fase::Marge));
    // The rounded list keeps the shape of its last paint: a shape of another size would hide it.
    if (liste.size() != ListeSMS->size())
        ListeSMS->clearMask();
    ListeSMS->setGeometry(liste);
    // Aligned on the list's right edge: at a width of 1000 it starts at 4 + 992 - 190 = 806. On a
    // narrow panel it stops at the left margin.
    PanelCoutTotal->setGeometry(std::max(fase::Marge, fase::Marge + largeur - 190), ListeSMS->geometry().bottom() + 2,
                                190, hauteurCout);
}

void TFicheAffSMSEnvoyes::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t&, int32_t&)
{
    // Just the row height is taken from the sizes; the two size results are left as the caller set
    // them.
    ListeSMS->Liste()->SetDefaultRowHeight(tailles.HauteurLigne);
}

void TFicheAffSMSEnvoyes::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // After the base class has placed the display, so that the panel's new width is the one both
    // calls read.
    Disposer();
    Elargir();
}

bool TFicheAffSMSEnvoyes::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == PanelSMSEnvoyes && e->type() == QEvent::Resize) {
        Disposer();
        Elargir();
    }
    // The resize is not consumed: the event goes on to the base class like the others.
    return TFormAffichageVOK::eventFilter(objet, e);
}

void TFicheAffSMSEnvoyes::ListeSMSSurSelection()
{
    if (FRemplissage)
        return;
    // Rebuilt from scratch at each change, so FInfos.Selection holds no SMS that has since been
    // unselected.
    FInfos.Selection.clear();
    for (int32_t i = 1; i <= ListeSMS->NombreLignesSelectionnees(); ++i) {
        const TLigneSMSEnvoye* l = FInfos.Ligne(ListeSMS->LigneSelectionnee(i));
        // Total rows are refused at selection already; this test keeps them out of the deletion
        // should one be reported all the same.
        if (l != nullptr && !l->EstTotal())
            FInfos.Selection.push_back(l->NumeroSMS);
    }
    BtnSupprimerSMS->setEnabled(!FInfos.Selection.empty());
}

void TFicheAffSMSEnvoyes::BtnMAJSMSClick()
{
    // On a false result the list stays as it was and no message of success is shown.
    if (!TWinEnvoiSMS::MettreAJourEtats(true))
        return;
    // The new states are loaded before the message, so they are in the list when it appears.
    Actualiser(0);
    AfficherMessage(true, TraduireCle("FicAffSMSEnvoyesMAJEffectuee"), "", true, 0, BoutonsMessage::OK,
                    fase::GenreInformation);
}

void TFicheAffSMSEnvoyes::BtnSupprimerSMSClick()
{
    // Checked here too, because the list's own delete command also leads to this method, not just
    // the button.
    if (cadre::ModeConsultation())
        return;
    // A false result leaves the displays as they are. Otherwise the refresh is asked of the
    // displays in general and not of this one directly.
    if (FInfos.SupprimerSelection())
        ActualiserAffichages(false, false, false, 0);
}

void TFicheAffSMSEnvoyes::ListeSMSBoutonNiveauClick()
{
    FInfos.FixerNiveau(uint8_t(ListeSMS->NiveauCourant()));
    Remplir();
}

void TFicheAffSMSEnvoyes::ModifierLigne(int32_t ligne)
{
    // Tested before the conversion: 0 or a negative number would not be a valid row once unsigned.
    const TLigneSMSEnvoye* l = ligne >= 1 ? FInfos.Ligne(uint32_t(ligne)) : nullptr;
    if (FInfos.Niveau == 0 || l == nullptr || !l->EstTotal())
        return;
    // Folding changes the number of displayed rows, so Remplir must follow at once to keep the
    // grid's row numbers in step with FInfos.
    FInfos.Basculer(uint32_t(ligne));
    Remplir();
}

// Makes the display available by its class name and hands back through actualiser the way to
// refresh it.
void InscrireFicheAffSMSEnvoyes(std::function<void()>& actualiser)
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffSMSEnvoyes", [] { return std::make_unique<TFicheAffSMSEnvoyes>(); });
    // Looks up the instance when called and captures nothing, so it can be kept before a display
    // is opened and after it is closed, when it does nothing.
    actualiser = [] {
        if (fase::Instance)
            fase::Instance->Actualiser(0);
    };
}
