/*
 * Shows the absences of the selected teachers on a grid of days and places and in a list where
 * absence rows unfold into course rows, and lets the user enter, erase, delete and replace them.
 * Actualiser is the hub: it rereads the selection, rebuilds the grid's data and the row table,
 * then brings the combo, title, week selector and column headings into line. A press, drag and
 * release on the grid ends either in TraiterSaisie or in the choice of a substitute, according to
 * ModeSaisieRemplacement(). The weeks shown live in SemainesGrilleAbsences(), and Entrer and
 * Sortir borrow and give back the application's current weeks and period around the display. The
 * free functions at the end draw course blocks slot by slot and register the display with its
 * hooks.
 */
#include "absences/ui/FicheGrilleAbsences.h"
#include "absences/ui/FicheRecapitulatifRemplacement.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "controls/gfx/ObjetsAffichage.h"

#include "absences/ui/FicheRemplacementSupprime.h"
#include "absences/ui/MatiereRemplacant.h"

#include "absences/GrilleAbsences.h"
#include "absences/InfosAbsences.h"
#include "absences/LignesAbsences.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinMotifAbsence.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/calendar/VclObDom.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/base/ImagesApplication.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "grid/Blocs.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "controls/lists/WinAffichage.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "model/calendar/Fusion.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace fiche_grille_absences {

// Reads null once the form is destroyed, so the accessor and the hooks can test it at any time.
QPointer<TFormAffichageVOK> Instance;
// True between Entrer and Sortir. A form can exist without being the one displayed, which is why
// the refresh hooks test both the instance and this flag.
bool Active = false;
constexpr uint8_t GenreConfirmation = 1, GenreInformation = 2;

// The reasons combo's items: the reason's colour over the first tenth, its label, the status picture.
class TDelegueMotifs : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The reason's number travels in the item's user data, where RemplirComboMotifs puts it.
        const uint32_t motif = index.data(Qt::UserRole).toUInt();
        const bool choisi = option.state & QStyle::State_Selected;
        p->fillRect(option.rect, choisi ? option.palette.highlight() : option.palette.base());
        DessinerMotif(*p, option.rect, motif, choisi);
    }
    // Static so that TComboMotifs can paint its closed face with it, without going through the
    // delegate or an index.
    static void DessinerMotif(QPainter& p, const QRect& r, uint32_t motif, bool choisi)
    {
        // The colour box takes a tenth of the width less a margin of 2 on either side: an item 220
        // wide gets a box 18 wide. The floor of 4 keeps the width from going negative on very
        // narrow items; at 30 wide the tenth is 3, raised to 4, and the box is empty.
        const QRect boite(r.left() + 2, r.top() + 2, std::max(4, r.width() / 10) - 4, r.height() - 4);
        p.fillRect(boite, QCouleur(TColor(CouleurMotifAbsence(motif))));
        p.setPen(Qt::black);
        p.drawRect(boite);
        p.setPen(choisi ? Qt::white : Qt::black);
        // The label stops before a strip of 20 pixels kept for the status picture. For an item 220
        // wide starting at 0 the box ends at 19, the text runs from 23 to 198 and the strip starts
        // at 199, where the picture is centred.
        const QRect texte(boite.right() + 4, r.top(), r.right() - 20 - boite.right() - 4, r.height());
        p.drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(LibelleMotifAbsence(motif)));
        const QImage image = ImageRessource(StatutMotifAbsence(motif) == StatutMotifPersonnel
                                                ? "AbsProfMotifPersonnel"
                                                : "AbsProfMotifAdministratif");
        if (!image.isNull())
            p.drawImage(QPoint(r.right() - 20 + (20 - image.width()) / 2, r.top() + (r.height() - image.height()) / 2),
                        image);
    }
};

// The combo's closed face is drawn the same way.
class TComboMotifs : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The base class draws the frame and the arrow first; the fill below then covers its text
        // and leaves 20 pixels on the right so that the arrow stays visible.
        QComboBox::paintEvent(e);
        const int32_t i = currentIndex();
        // With no current item the face stays as the base class drew it.
        if (i < 0)
            return;
        QPainter p(this);
        const QRect r = rect().adjusted(2, 2, -20, -2);
        p.fillRect(r, palette().base());
        TDelegueMotifs::DessinerMotif(p, r, itemData(i, Qt::UserRole).toUInt(), false);
    }
};

// Never less than 1, because ActualiserGrille divides by it and PlaceDeCellule multiplies columns
// by it; a zero setting would otherwise divide by zero.
uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// Counts the weeks from 1 to 52 held by the domain, 0 for an empty one. Replacement mode is
// refused above 1, and UneSemaine asks for exactly 1, so an empty domain is neither.
int32_t NombreSemaines(const TypeDomaineHebdomadaire& s)
{
    int32_t n = 0;
    for (int32_t w = 1; w <= 52; ++w)
        n += s.Contient(w) ? 1 : 0;
    return n;
}

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::OK, GenreInformation);
}

bool Confirmer(const std::string& texte)
{
    return AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                           GenreConfirmation) == ResultatMessage::Oui;
}

void SignalerCoursNonRemis(const std::vector<uint32_t>& cours)
{
    if (!cours.empty())
        AfficherMessage(true, MessageCoursNonRemis(cours), std::string(), true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
}

std::vector<uint32_t> ProfesseursSelectionnes()
{
    // Copied out of the live selection list, so that the form's own list of teachers changes only
    // when Actualiser reads it again. A list without elements gives an empty vector.
    const TListeCardinaux& l = InfosGenre(GenreAffichage::Professeurs).Selection;
    return l.Elements ? std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre) : std::vector<uint32_t>{};
}

// Reasons shown in the columns and the grid: always outside consultation mode; in consultation only when
// its rights give the absences per teacher with their reasons.
bool MotifsVisibles()
{
    if (!ModeConsultation())
        return true;
    const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
    // When no rights have been supplied, consultation keeps the reasons hidden.
    if (!droits)
        return false;
    const DroitsConsultation d = droits();
    return d.AbsencesParProfesseur && d.MotifsAbsence;
}

// The letters to the substitutes of a row: of its course's occurrence, or of every course row of its absence;
// true when letters went out.
bool EnvoyerCourrierRemplacants(TLigneAbsence* lignes, uint32_t ligne)
{
    const auto& envoyer = CrochetsDuCourrierSubstituts().EnvoyerCourrier;
    if (!envoyer || !lignes)
        return false;
    std::vector<uint32_t> cours;
    // The weeks to write about, by substitute course. The vector above keeps the order in which
    // the courses were met, the map gathers their weeks.
    std::map<uint32_t, TypeDomaineHebdomadaire> semaines;
    {
        // The scan moves the table's current record. The inner block ends the guard's life before
        // the letters are sent.
        XiPositionGuard garde(lignes);
        if (!XiLireArticle(lignes, ligne))
            return false;
        // Copied, because *lignes takes on other rows as the loop goes on.
        const TLigneAbsence choisie = *lignes;
        // On a course row only that row counts; on an absence row, all the course rows that share
        // its LigneAbsence. If absence 10 has course rows 11 and 12, choosing 10 covers 11 and 12,
        // while choosing 12 covers 12 alone.
        const bool seule = !EstLigneAbsence(choisie, ligne);
        for (bool ok = XiPremier(lignes, 0); ok; ok = XiSuivant(lignes, 0)) {
            const TLigneAbsence l = *lignes;
            const uint32_t n = XiNumeroCourant(lignes);
            if ((seule && n != ligne) || l.LigneAbsence != choisie.LigneAbsence || l.Cours == 0 || EstLigneAbsence(l, n))
                continue;
            for (uint32_t s : ListeSubstitutsDuCours(l.Cours, l.Semaine)) {
                // A substitute course found from several rows is listed once and its weeks are
                // united: met for week 3 and then for week 5, it gives one entry with both weeks.
                auto [p, nouveau] = semaines.try_emplace(s, l.Semaine);
                if (nouveau)
                    cours.push_back(s);
                else
                    p->second = p->second | l.Semaine;
            }
        }
    }
    // With no substitute found the sending hook isn't called, and the result is false, so the
    // caller doesn't refresh.
    return !cours.empty() && envoyer(std::move(cours), std::move(semaines), 0xFFFFFFFF);
}

} // namespace fiche_grille_absences
namespace fga = fiche_grille_absences;

// Built on the first call, so whoever fills in the hooks during start-up doesn't depend on the
// order in which static objects are initialised. A hook left empty makes the matching action do
// nothing.
CrochetsGrilleAbsences& CrochetsDeLaGrilleAbsences()
{
    static CrochetsGrilleAbsences c;
    return c;
}

// Shared by the form and the block drawing. When true, a release on the grid opens the choice of a
// substitute instead of entering or erasing an absence, and CouleurApercu gives no preview.
bool& ModeSaisieRemplacement()
{
    static bool mode = false;
    return mode;
}

bool FicheGrilleAbsencesActive() { return fga::Active; }

// Gives null when there is no form, or when the registered one is of another class.
TFicheGrilleAbsences* FicheGrilleAbsences() { return qobject_cast<TFicheGrilleAbsences*>(fga::Instance.data()); }

TFicheGrilleAbsences::TFicheGrilleAbsences(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fga::Instance);
    // The mode is static and outlives the form, so a new form has to put it back to absence entry.
    ModeSaisieRemplacement() = false;
    Creer();
}

TFicheGrilleAbsences::~TFicheGrilleAbsences()
{
    // The pointer is null when no window of deleted substitutions is open; the same test stands in
    // Sortir and in TraiterSaisie.
    if (FRemplacementSupprime)
        delete FRemplacementSupprime.data();
    if (FLignes)
        LibererTableLignesAbsences(FLignes);
    LibererGrilleAbsences();
    DesinscrireGrilleOuverte(FGrille);
    // A newer form may already have taken the place, and its entry must then stay.
    if (fga::Instance == this)
        fga::Instance = nullptr;
}

// Creates the controls and wires their events; positions come later, from Placer. The list and the
// combo are filled last because ConfigurerListe and RemplirComboMotifs work on the controls
// created above.
void TFicheGrilleAbsences::Creer()
{
    FPanelGrilleAbsences = new TQxSkinPanel(this);
    FPanelGrilleAbsences->setObjectName(QStringLiteral("PanelGrilleAbsences"));
    FControleHeberge = FPanelGrilleAbsences;
    FTitre = new TQxSkinPanelTitre(FPanelGrilleAbsences);
    FPanelGrille = new TQxSkinPanel(FPanelGrilleAbsences);
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    FBoxSaisie = new TQxSkinGroupBox(FPanelGrille);
    FBoxSaisie->SetCaption(" " + TexteTraduit("FicGrAbsBoxSaisie") + " ");
    FRdBtnAbsences = new TQxRadioButton(FBoxSaisie);
    FRdBtnAbsences->SetCaption(TexteTraduit("FicGrAbsBtnAbsences"));
    FRdBtnRemplacants = new TQxRadioButton(FBoxSaisie);
    FRdBtnRemplacants->SetCaption(TexteTraduit("FicGrAbsBtnRemplacement"));
    FLabelMotifs = new QLabel(TexteTraduit("FicGrAbsLabelMotifs"), FBoxSaisie);
    FComboMotifs = new fga::TComboMotifs(FBoxSaisie);
    FComboMotifs->setItemDelegate(new fga::TDelegueMotifs(FComboMotifs));
    FComboMotifs->setObjectName(QStringLiteral("ComboMotifs"));

    FGrille = new TGrilleZoom(FPanelGrille);
    FGrille->setObjectName(QStringLiteral("GrilleAbsences"));
    FGrille->SetEpaisseurTitreColonnes(26);
    FGrille->SetEpaisseurTitreLignes(45);
    FGrille->SetMargeDroite(2);
    FGrille->SetMargeBasse(8);
    FGrille->SetMinRowHeight(12);
    FGrille->ChangerDomaine(SemainesGrilleAbsences());
    // The grid's own drawing first (background, slots), then the absences over it.
    const TDrawCellEvent dessin = FGrille->OnDrawCell;
    // The previous handler is held by value in the lambda, so it stays callable after the
    // assignment replaces it.
    FGrille->OnDrawCell = [this, dessin](QObject* sender, QPainter& p, int32_t colonne, int32_t ligne, const QRect& r) {
        if (dessin)
            dessin(sender, p, colonne, ligne, r);
        DessinerCelluleAbsence(p, colonne, ligne, r);
    };

    FSelecteur = new TObjetDomaine(FPanelGrille);
    FSelecteur->setObjectName(QStringLiteral("ObjetDomaineAbsence"));
    FSelecteur->SetNombreDomaines(1);
    FSelecteur->SetOptionDomaine(TypeOptionDomaine::OdSansBouton);
    FSelecteur->SetAfficherTotal(true);
    FSelecteur->SetCellHint(true);
    FSelecteur->SetAvecCouleursParametrables(true);
    if (TCustomDomaine* d = FSelecteur->Domaine(1)) {
        d->SetModeEdition(TypeModeEditionCustomDomaine::meDomaineCommeListe);
        d->SetTexteDomaine(TraduireCle("FicGrAbsSemaines"));
    }
    // A change made in the selector reaches the rest of the form here. Changes made by code go
    // through ChoisirSemaines, which calls SemainesChangees itself.
    FSelecteur->SurPostModificationDomaine = [this](QObject*, int32_t) {
        if (TCustomDomaine* d = FSelecteur->Domaine(1))
            SemainesChangees(d->Semaines());
    };
    FSelecteur->SurAccederInfoFantome = [](QObject*, int32_t semaine) {
        // The date on which the week starts, counted from the start of the year: week 1 gives that
        // date itself, week 3 the date 14 days later.
        return DateToStr(InfosBase().DateDebutAnnee + 7.0 * (semaine - 1));
    };
    FSelecteur->SurCouleurCelluleActive = [](QObject*, int32_t semaine) { return CouleurSemaineActive(semaine); };
    FSelecteur->SurCouleurCelluleInerte = [this](QObject*, int32_t semaine) {
        const TCustomDomaine* d = FSelecteur->Domaine(1);
        // The colour also depends on whether the week is open to choice, a set laid down by
        // ActualiserSelecteurSemainesAbsences.
        return CouleurSemaineInerte(semaine, d != nullptr && d->SemainesActives().Contient(semaine));
    };

    FPanelListe = new TQxSkinPanel(FPanelGrilleAbsences);
    FPanelListe->setObjectName(QStringLiteral("PanelListe"));
    FListe = new TQxSkinListe(FPanelListe);
    FListe->setObjectName(QStringLiteral("ListeAbsences"));

    // Drives the blinking while a substitute is being chosen. It is only set up here;
    // ChoixRemplacantOuvert starts and stops it.
    FTimer = new QTimer(this);
    FTimer->setInterval(500);
    connect(FTimer, &QTimer::timeout, this, [this] { TopMinuterie(); });

    // In consultation no mouse, radio or combo handler is attached and the entry box is hidden, so
    // the grid only displays.
    if (!ModeConsultation()) {
        // Only the left button can begin an entry. Move and release don't test the button; they
        // depend on FSaisieEnCours, which is set by the press.
        FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                             TCoordonneeGrille c) {
            if (bouton == Qt::LeftButton)
                SourisEnfoncee(PlaceDeCellule(c.Colonne, c.Ligne));
        };
        FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
            SourisDeplacee(PlaceDeCellule(c.Colonne, c.Ligne));
        };
        FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t,
                                           TCoordonneeGrille c) { SourisRelachee(PlaceDeCellule(c.Colonne, c.Ligne)); };
        FRdBtnAbsences->OnClick = [this](QObject*) { ChoisirModeAbsences(); };
        FRdBtnRemplacants->OnClick = [this](QObject*) { ChoisirModeRemplacants(); };
        // Qt emits activated on a choice by the user, not on setCurrentIndex, so filling the combo
        // from code doesn't come through here.
        connect(FComboMotifs, &QComboBox::activated, this, [this](int i) { ChoisirMotif(i); });
        FComboMotifs->setMaxVisibleItems(16);
    } else {
        FBoxSaisie->hide();
        FComboMotifs->setMaxVisibleItems(1);
    }
    FRdBtnAbsences->SetChecked(true);
    ConfigurerListe();
    RemplirComboMotifs();
}

// ---- The list ----

bool TFicheGrilleAbsences::ActionDisponible(int32_t colonne, uint32_t ligne) const
{
    // In consultation each cell is declared available. DessinerCelluleListe uses the answer to
    // give the action columns their white background.
    if (ModeConsultation())
        return true;
    if (FLignes == nullptr || ligne == 0)
        return false;
    XiPositionGuard garde(FLignes);
    if (!XiLireArticle(FLignes, ligne))
        return false;
    const TLigneAbsence l = *FLignes;
    // A row can be given a substitute when it has hours not assured (a course row always has some).
    const bool remplacable = l.Duree > 0;
    switch (colonne) {
    case 6:
        return remplacable;
    case 7:
        return l.Duree > 0 && (l.AvecRemplacant != 0 || remplacable);
    // A subject can be set only where the row already has a replacement.
    case 8:
        return remplacable && LigneRemplacee(FLignes, ligne);
    default:
        return false;
    }
}

// Besides the hint text, sets the mouse cursor of the list. The cursor is reset first so that the
// hand shown over a letter cell doesn't stay when the pointer moves to another cell.
std::string TFicheGrilleAbsences::ConseilCellule(const std::string& colonne, uint32_t ligne) const
{
    auto* vue = FListe->Liste()->viewport();
    vue->unsetCursor();
    if (FLignes == nullptr || ligne == 0)
        return {};
    XiPositionGuard garde(FLignes);
    if (!XiLireArticle(FLignes, ligne))
        return {};
    const TLigneAbsence l = *FLignes;
    if (colonne == "1")
        return NomCompletProfesseur(l.Professeur, 2);
    // A course row carries no reason of its own here: the hint is given on the absence row, and
    // only when the reasons may be shown.
    if (colonne == "3")
        return fga::MotifsVisibles() && EstLigneAbsence(l, ligne) ? LibelleMotifAbsence(l.Motif) : std::string();
    if (colonne == "4")
        return TexteDatesAbsence(uint32_t(l.PlaceDebut), uint32_t(l.PlaceFin));
    if (colonne == "6")
        return TexteRemplacants(FLignes, ligne);
    if (colonne == "7" && l.AvecRemplacant != 0)
        vue->setCursor(Qt::PointingHandCursor);
    return {};
}

// Turns a row of the list into a record number of the row table. Row 0 is the title, so ranks
// start at 1: with visible records 4 and 9, rank 2 gives 9, while ranks 0 and 3 give 0, which
// callers take as no row.
uint32_t TFicheGrilleAbsences::LigneDeRang(int32_t ligne) const
{
    return ligne >= 1 && size_t(ligne) <= FLignesVisibles.size() ? FLignesVisibles[size_t(ligne - 1)] : 0;
}

// The columns are known by their names "1" to "8", not by their positions, because two of them may
// be left out. Drawing, hints, widths and double-clicks all go by the name.
void TFicheGrilleAbsences::ConfigurerListe()
{
    FListe->SupprimerColonnes();
    const struct {
        const char* Nom;
        const char* Conseil;
        const char* Titre;
    } colonnes[] = {{"1", "FicGrAbsHintNomProfesseur", "FicGrAbsAbsenStrProfesseur"},
                    {"2", "FicGrAbsHintStatutMotifAbsence", "FicGrAbsSt"},
                    {"3", "FicGrAbsHintMotifAbsence", "FicGrAbsAbsenStrMotif"},
                    {"4", "FicGrAbsHintDateAbsence", "FicGrAbsAbsenStrDates"},
                    {"5", "FicGrAbsHintCoursNonAssuresA", "FicGrAbsAbsenStrHeure"},
                    {"6", "FicGrAbsHintHeuresRemplacement", "FicGrAbsAbsenStrRemplace"},
                    {"7", "WinConstEnvoiImmediatCourrier", nullptr},
                    {"8", "FicGrAbsHintMatiereRemplacement", "FicGrAbsAbsenStrMatiere"}};
    for (const auto& c : colonnes) {
        const std::string nom = c.Nom;
        // Without the right to see reasons, the status and reason columns aren't created, and the
        // second visible column is then "4".
        if (!fga::MotifsVisibles() && (nom == "2" || nom == "3"))
            continue;
        const std::string titre = c.Titre ? TraduireCle(c.Titre) : std::string();
        const int32_t largeur = nom == "7" ? 20 : (nom == "1" || nom == "4" || nom == "6" ? 120 : 60);
        FListe->AjouterColonne(
            nom, largeur,
            [titre](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (QPainter* p = l->Canvas()) {
                    QFont f = p->font();
                    f.setBold(true);
                    p->setFont(f);
                    p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(titre));
                }
            },
            nullptr,
            [this, nom](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState) {
                DessinerCelluleListe(std::stoi(nom), r);
            },
            nullptr, TraduireCle(c.Conseil));
    }
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    FListe->Liste()->ShowHint = true;
    FListe->Liste()->ShowVokHint = true;
    // Records the row the list has moved to. DessinerCelluleListe is given only a column and a
    // rectangle, and takes its row from FLigneCourante.
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FLigneCourante = LigneDeRang(cellule.Y);
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(int32_t(colonne));
        return ConseilCellule(nom, LigneDeRang(int32_t(ligne)));
    };
    // The list's selection counts from 1.
    FListe->SurSelection = [this](QObject*) {
        // SelectionnerLigne ends by emptying the list's selection, so a notification with nothing
        // selected has to be ignored.
        if (FListe->NombreLignesSelectionnees() > 0)
            SelectionnerLigne(int32_t(FListe->LigneSelectionnee(1)));
    };
    FListe->SurSuppression = [this](QObject*) {
        if (FListe->NombreLignesSelectionnees() > 0)
            SupprimerLigne(int32_t(FListe->LigneSelectionnee(1)));
    };
    // A double-click runs the action of the cell pressed.
    FListe->OnMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        const TListCoord c = FListe->Liste()->CelluleAuPoint(x, y);
        FColonneEnfoncee = c.X;
        FLigneEnfoncee = c.Y;
    };
    FListe->OnDblClick = [this](QObject*) {
        // The cell remembered from the press counts from 0 and NomColonneVisible from 1, hence the
        // added 1. Rows above FixedRows are the title and trigger nothing.
        if (FLigneEnfoncee >= FListe->Liste()->FixedRows() && FColonneEnfoncee >= 0)
            DoubleCliquerLigne(FLigneEnfoncee, FListe->NomColonneVisible(FColonneEnfoncee + 1));
    };
}

void TFicheGrilleAbsences::DessinerCelluleListe(int32_t colonne, QRect& rect)
{
    QPainter* p = FListe->Liste()->Canvas();
    // The table shows one current record at a time and other calls move it, so the row is loaded
    // again for each cell and copied before the table is handed to the text functions.
    if (p == nullptr || FLignes == nullptr || FLigneCourante == 0 || !XiLireArticle(FLignes, FLigneCourante))
        return;
    const TLigneAbsence l = *FLignes;
    const uint32_t numero = FLigneCourante;
    const bool ligneAbsence = EstLigneAbsence(l, numero);
    // The painter serves all the cells; saving it keeps the bold font and the pen of one cell from
    // showing in the next.
    p->save();
    QFont f = p->font();
    f.setBold(ligneAbsence);
    p->setFont(f);
    TColor fond = ligneAbsence ? TQxSkinListe::CouleurNiveauListe(FListe->Liste(), 1, 2)
                               : TQxSkinListe::CouleurFondListe(FListe->Liste());
    // Columns 6 to 8 carry the double-click actions. White marks those that can be used and
    // replaces the colour of the row's level.
    if (colonne >= 6 && ActionDisponible(colonne, numero))
        fond = clWhite;
    p->fillRect(rect, QCouleur(fond));
    QString texte;
    switch (colonne) {
    case 1:
        texte = QStringLiteral("    ") + QString::fromStdString(NomCompletProfesseur(l.Professeur, 2));
        // An absence with course rows loses its indent and gains a sign, "+ " when folded and "- "
        // when unfolded. Other rows keep the four spaces, which lines the course rows up under
        // their absence.
        if (ligneAbsence && l.AvecDetail)
            texte = QString(l.Deploye ? QStringLiteral("- ") : QStringLiteral("+ ")) + texte.trimmed();
        p->setPen(ligneAbsence ? Qt::black : Qt::gray);
        break;
    case 2:
        if (ligneAbsence) {
            const QImage image = ImageRessource(StatutMotifAbsence(l.Motif) == StatutMotifPersonnel
                                                    ? "AbsProfMotifPersonnel"
                                                    : "AbsProfMotifAdministratif");
            if (!image.isNull())
                p->drawImage(QPoint(rect.left() + (std::min(18, rect.width()) - image.width()) / 2,
                                    rect.top() + (rect.height() - image.height()) / 2),
                             image);
        }
        break;
    case 3:
        if (ligneAbsence) {
            // The square's side follows the row height: in a row 18 high it is 12 wide, starting
            // at 3, and the label starts at 20.
            const QRect carre(rect.left() + 3, rect.top() + 3, rect.height() - 6, rect.height() - 6);
            p->fillRect(carre, QCouleur(TColor(CouleurMotifAbsence(l.Motif))));
            p->drawText(rect.adjusted(rect.height() + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QString::fromStdString(LibelleMotifAbsence(l.Motif)));
        }
        break;
    case 4:
        texte = QString::fromStdString(TexteDatesAbsence(uint32_t(l.PlaceDebut), uint32_t(l.PlaceFin)));
        break;
    case 5:
        texte = l.NonAssurees == 0 ? QStringLiteral("-") : QString::fromStdString(TexteDureeLigneAbsence(l.NonAssurees));
        break;
    case 6:
        texte = QString::fromStdString(TexteRemplacants(FLignes, numero));
        break;
    case 7:
        if (l.AvecRemplacant) {
            const QImage image = ImageRessource("EnvoiCourrier");
            if (!image.isNull())
                p->drawImage(rect.topLeft(), image);
        }
        break;
    case 8:
        texte = QString::fromStdString(TexteMatieres(FLignes, numero));
        break;
    default:
        break;
    }
    // Columns 2, 3 and 7 have drawn their own content above and leave the text empty.
    if (!texte.isEmpty())
        p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
    p->restore();
}

// Rebuilds the whole row table for the current teachers while keeping unfolded absences unfolded.
// Record numbers mean nothing once the table has been freed, so an absence is recognised by its
// teacher and first place; one whose first place has changed comes back as a new one.
void TFicheGrilleAbsences::ReconstruireLignes()
{
    // On a first call the table has to exist before it can be searched for unfolded rows; the
    // search then finds none.
    if (FLignes == nullptr)
        CreerTableLignesAbsences(FLignes);
    // The expanded absences are found again by their first place.
    std::vector<std::pair<uint32_t, int32_t>> deployees;
    for (bool ok = XiPremier(FLignes, 0); ok; ok = XiSuivant(FLignes, 0))
        if (FLignes->Deploye && EstLigneAbsence(*FLignes, XiNumeroCourant(FLignes)))
            deployees.emplace_back(uint32_t{FLignes->Professeur}, int32_t{FLignes->PlaceDebut});
    LibererTableLignesAbsences(FLignes);
    CreerTableLignesAbsences(FLignes);
    for (uint32_t professeur : FProfesseurs)
        AjouterLignesAbsencesDuProfesseur(FLignes, professeur);
    // The numbers are collected first and unfolded afterwards, since Deployer moves the current
    // record and modifies rows, which would disturb the walk.
    std::vector<uint32_t> aDeployer;
    for (bool ok = XiPremier(FLignes, 0); ok; ok = XiSuivant(FLignes, 0))
        if (EstLigneAbsence(*FLignes, XiNumeroCourant(FLignes)) &&
            std::find(deployees.begin(), deployees.end(), std::make_pair(uint32_t(FLignes->Professeur), int32_t(FLignes->PlaceDebut))) !=
                deployees.end())
            aDeployer.push_back(XiNumeroCourant(FLignes));
    // Deployer toggles, so this reopens the absences on the condition that newly added rows start
    // folded.
    for (uint32_t n : aDeployer)
        Deployer(n);
    // After a toggle Deployer rereads the visible rows itself; with nothing to reopen, it has to
    // be done here.
    if (aDeployer.empty())
        RelireLignesVisibles();
}

// Folds or unfolds one absence: flips Deploye on its row, then gives the same value to Visible on
// its course rows. A number that isn't an absence row, or an absence without course rows, changes
// nothing.
void TFicheGrilleAbsences::Deployer(uint32_t ligneAbsence)
{
    if (FLignes == nullptr || !XiLireArticle(FLignes, ligneAbsence) || !EstLigneAbsence(*FLignes, ligneAbsence) ||
        !FLignes->AvecDetail)
        return;
    const uint8_t deploye = FLignes->Deploye ? 0 : 1;
    FLignes->Deploye = deploye;
    XiModifier(FLignes);
    // The course rows are listed before any is modified, because reading and writing them moves
    // the record the walk depends on.
    std::vector<uint32_t> cours;
    ParcourirLignesDeLAbsence(FLignes, ligneAbsence, false, false, [&](uint32_t n) {
        cours.push_back(n);
        return 0;
    });
    for (uint32_t n : cours)
        if (XiLireArticle(FLignes, n)) {
            FLignes->Visible = deploye;
            XiModifier(FLignes);
        }
    RelireLignesVisibles();
}

// Collects the visible record numbers in display order. The walk stops at the first hidden row, so
// it needs the index to put all visible rows ahead of the hidden ones.
void TFicheGrilleAbsences::RelireLignesVisibles()
{
    FLignesVisibles.clear();
    for (bool ok = XiPremier(FLignes, IndexLignesAffichees); ok && FLignes->Visible;
         ok = XiSuivant(FLignes, IndexLignesAffichees))
        FLignesVisibles.push_back(XiNumeroCourant(FLignes));
    // One more than the rows for the title line: 5 visible rows give a count of 6.
    FListe->SetRowCount(int32_t(FLignesVisibles.size()) + 1);
    FListe->Liste()->Invalidate();
}

// Selecting a row brings the grid to the weeks the absence covers.
void TFicheGrilleAbsences::SelectionnerLigne(int32_t ligne)
{
    const uint32_t n = LigneDeRang(ligne);
    if (n == 0 || !XiLireArticle(FLignes, n))
        return;
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    // Places run on through the whole year, and the weeks count from 1. With 140 places a week, an
    // absence from place 300 to 430 gives 300/140 + 1 = 3 and 430/140 + 1 = 4, hence weeks 3 to 4.
    const int32_t premiere = int32_t(uint32_t(FLignes->PlaceDebut) / parSemaine) + 1;
    const int32_t derniere = int32_t(uint32_t(FLignes->PlaceFin) / parSemaine) + 1;
    ChoisirSemaines(TypeDomaineHebdomadaire::DeA(premiere, derniere));
}

// Runs the action of the column: 6 opens the choice of a substitute, 8 changes the replacement's
// subject, 7 sends the letters, and the other columns fold or unfold the absence.
void TFicheGrilleAbsences::DoubleCliquerLigne(int32_t ligne, const std::string& colonne)
{
    const uint32_t n = LigneDeRang(ligne);
    if (n == 0 || !XiLireArticle(FLignes, n))
        return;
    // Copied because the windows opened and the functions called below may move the table to
    // another record.
    const TLigneAbsence l = *FLignes;
    if (colonne == "6") {
        if (ModeConsultation())
            return;
        // A substitute is chosen for one teacher at a time; with several selected the user is told
        // and nothing opens.
        if (FProfesseurs.size() != 1) {
            fga::Informer(TraduireCle("FicGrAbsSelectionInvalide"));
            return;
        }
        ModeSaisieRemplacement() = true;
        // A course row opens the choice for that course and its weeks; an absence row, for the
        // whole stretch from its first to its last place.
        if (!EstLigneAbsence(l, n) && l.Cours != 0)
            OuvrirChoixRemplacantCours(l);
        else
            OuvrirChoixRemplacant(l.Professeur, uint32_t(l.PlaceDebut), uint32_t(l.PlaceFin));
        return;
    }
    if (colonne == "8") {
        uint32_t matiere = 0;
        // The order counts: the subject is asked for last, so the choice opens only on a row that
        // has a replacement and outside consultation. Cancelling leaves everything as it was.
        if (ModeConsultation() || !LigneRemplacee(FLignes, n) || !ChoisirMatiereRemplacant(matiere))
            return;
        ChangerMatiereRemplacants(FLignes, n, matiere);
        MarquerBaseModifiee();
        Actualiser(0);
        return;
    }
    if (colonne == "7") {
        // Only a row whose courses have substitutes reaches the mail merge.
        if (fga::EnvoyerCourrierRemplacants(FLignes, n))
            Actualiser(0);
        return;
    }
    // LigneAbsence is the number of the absence row, so a double-click on a course row folds the
    // absence it belongs to.
    Deployer(l.LigneAbsence);
}

// Deletes a whole absence; course rows are refused. The deletion goes by teacher and range of
// places rather than by record number.
void TFicheGrilleAbsences::SupprimerLigne(int32_t ligne)
{
    const uint32_t n = LigneDeRang(ligne);
    if (ModeConsultation() || n == 0 || !XiLireArticle(FLignes, n) || !EstLigneAbsence(*FLignes, n))
        return;
    // The teacher and the places are kept before the confirmation and the deletion, after which
    // the table may stand on another row.
    const TLigneAbsence l = *FLignes;
    if (!fga::Confirmer(TraduireCle("FicGrAbsAbsenVoulezVousSupprimerSelection")))
        return;
    // The courses returned are reported at the very end, once the displays have been refreshed, so
    // the message appears over up-to-date data.
    const std::vector<uint32_t> nonRemis =
        SupprimerAbsencesProfesseurEntre(l.Professeur, uint32_t(l.PlaceDebut), uint32_t(l.PlaceFin));
    ActualiserApresModificationAbsences();
    ActualiserAffichages(true, false, false, 0);
    MarquerBaseModifiee();
    fga::SignalerCoursNonRemis(nonRemis);
}

// ---- The reasons and modes ----

void TFicheGrilleAbsences::RemplirComboMotifs()
{
    // While this is set ChoisirMotif returns at once, so filling the combo can't change the
    // current reason.
    FRemplissageCombo = true;
    FComboMotifs->clear();
    int32_t courant = -1;
    if (TMotifAbsence* m = cadre::Article<TMotifAbsence>(TableMotifAbsence)) {
        XiPositionGuard garde(m);
        cadre::Parcourir(TableMotifAbsence, 3, [&] {
            const uint32_t numero = XiNumeroCourant(m);
            // The count before the item is added is the index that item will have.
            if (numero == MotifCourant())
                courant = FComboMotifs->count();
            FComboMotifs->addItem(QString::fromStdString(LibelleMotifAbsence(numero)), QVariant::fromValue(numero));
            return false;
        });
    }
    // When the current reason is no longer in the list, the first one takes its place, in
    // MotifCourant() as well, so that the combo and the reason used for entry agree. With an empty
    // list the index stays -1 and nothing is selected.
    if (courant < 0 && FComboMotifs->count() > 0) {
        courant = 0;
        MotifCourant() = FComboMotifs->itemData(0).toUInt();
    }
    FComboMotifs->setCurrentIndex(courant);
    FRemplissageCombo = false;
}

void TFicheGrilleAbsences::ChoisirMotif(int32_t index)
{
    if (FRemplissageCombo || index < 0 || index >= FComboMotifs->count())
        return;
    FComboMotifs->setCurrentIndex(index);
    MotifCourant() = FComboMotifs->itemData(index).toUInt();
}

// Goes back to entering absences: the active mode's button turns red and the reason combo, of no
// use for replacements, is shown again. Also called by Actualiser and SemainesChangees when
// replacement mode can no longer hold.
void TFicheGrilleAbsences::ChoisirModeAbsences()
{
    if (ModeConsultation())
        return;
    ModeSaisieRemplacement() = false;
    FRdBtnAbsences->SetChecked(true);
    FRdBtnAbsences->SetCouleurPolice(clRed);
    FRdBtnRemplacants->SetCouleurPolice(clBlack);
    FLabelMotifs->setText(TexteTraduit("FicGrAbsMotif"));
    FLabelMotifs->show();
    FComboMotifs->show();
}

void TFicheGrilleAbsences::ChoisirModeRemplacants()
{
    if (ModeConsultation())
        return;
    // Replacements are entered one week at a time. On refusal the radio button returns to
    // absences, so that it matches the mode, which hasn't changed. An empty domain passes here,
    // but SourisEnfoncee then stops the entry.
    if (fga::NombreSemaines(SemainesGrilleAbsences()) > 1) {
        FRdBtnAbsences->SetChecked(true);
        fga::Informer(TraduireCle("FicGrAbsDomaineInvalide"));
        return;
    }
    ModeSaisieRemplacement() = true;
    FRdBtnRemplacants->SetChecked(true);
    FRdBtnRemplacants->SetCouleurPolice(clRed);
    FRdBtnAbsences->SetCouleurPolice(clBlack);
    FLabelMotifs->hide();
    FComboMotifs->hide();
}

// ---- Weeks ----

bool TFicheGrilleAbsences::UneSemaine() const { return fga::NombreSemaines(SemainesGrilleAbsences()) == 1; }

// Used when the code, not the user, picks the weeks: it sets the selector and then applies the
// change directly.
void TFicheGrilleAbsences::ChoisirSemaines(const TypeDomaineHebdomadaire& semaines)
{
    if (TCustomDomaine* d = FSelecteur->Domaine(1))
        d->AffecterSemaines(semaines);
    SemainesChangees(semaines);
}

void TFicheGrilleAbsences::SemainesChangees(const TypeDomaineHebdomadaire& semaines)
{
    // Stored before anything else, since UneSemaine and ActualiserGrille read the weeks from
    // there.
    SemainesGrilleAbsences() = semaines;
    if (fga::NombreSemaines(semaines) > 1) {
        // Replacement mode can't outlast a change to several weeks; the button stays disabled
        // until a single week and a single teacher are back.
        if (ModeSaisieRemplacement())
            ChoisirModeAbsences();
        FRdBtnRemplacants->setEnabled(false);
    } else {
        FRdBtnRemplacants->setEnabled(FProfesseurs.size() == 1 && !ModeConsultation());
    }
    SemainesCourantes() = semaines;
    CalculerSemainesDesCalendriers();
    FListe->ViderSelection();
    FGrille->ChangerDomaine(semaines);
    // Only the grid's data is rebuilt for the new weeks. The list loses its selection but keeps
    // its rows.
    ConstruireGrilleAbsences(FProfesseurs);
    ActualiserGrille();
}

void TFicheGrilleAbsences::ActualiserSelecteur() { ActualiserSelecteurSemainesAbsences(FSelecteur, SemainesGrilleAbsences()); }

void ActualiserSelecteurSemainesAbsences(TObjetDomaine* selecteur, const TypeDomaineHebdomadaire& semaines)
{
    TCustomDomaine* d = selecteur->Domaine(1);
    if (d == nullptr)
        return;
    d->SetPremierJour(DateToStr(PremiereDate()));
    d->SetDernierJour(DateToStr(DerniereDate()));
    if (ModeConsultation()) {
        // In consultation only the weeks around the one shown are open.
        int32_t avant = 0, apres = 0;
        // Without this hook both margins stay at 0 and only the week shown is open.
        if (const auto& c = CrochetsDesAbsences().SemainesConsultation)
            c(avant, apres);
        const int32_t w = TMethodesDomaine::PremiereSemaine(semaines);
        // The bounds are kept within 1 to 52: around week 3, with 5 before and 2 after, weeks 1 to
        // 5 are open; around week 51, with 4 after, the range ends at 52.
        d->AffecterSemainesActives(TypeDomaineHebdomadaire::DeA(std::max(1, w - avant), std::min(52, w + apres)));
    } else {
        d->AffecterSemainesActives(SemainesDeLAnneeScolaire());
    }
    d->AffecterSemaines(semaines);
    selecteur->update();
}

// Returns 0 when there is no display or no work group, and PreparerSelecteurSemainesAbsences then
// leaves the months' background as it is. A first colour equal to 0 is treated the same way.
TColor PremiereCouleurSkin(const TAffichage* affichage)
{
    const TGroupeDeTravail* groupe = affichage != nullptr ? affichage->GroupeDeTravail() : nullptr;
    return groupe != nullptr ? groupe->JeuxCouleurs().Couleurs[0] : 0;
}

void PreparerSelecteurSemainesAbsences(TObjetDomaine* selecteur, const TAffichage* affichage)
{
    TCustomDomaine* d = selecteur->Domaine(1);
    if (d == nullptr)
        return;
    if (const TColor couleurMois = PremiereCouleurSkin(affichage); couleurMois != 0)
        d->SetCouleurFondMois(couleurMois);
    QFont police = d->FontValeur();
    police.setBold(true);
    police.setPointSize(8);
    d->SetFontValeur(police);
}

// ---- Display operations ----

void TFicheGrilleAbsences::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    QWidget* parent = FPanelListe->parentWidget();
    // After MontrerDans the list panel belongs to the host, and is placed along the host's bottom
    // edge: in a host 600 high it starts at 425 and is 170 high, leaving 5 pixels below.
    if (parent != nullptr && parent != FPanelGrilleAbsences)
        FPanelListe->setGeometry(5, parent->height() - 175, parent->width() - 10, 170);
    const QRect r = FPanelGrilleAbsences->rect();
    const bool listeDedans = FPanelListe->parentWidget() == FPanelGrilleAbsences;
    // The grid's panel gives up the bottom 175 pixels only when the list is inside the same panel.
    // At 600 high it then runs from 24 to 425; with the list in the host it takes all the height
    // below the title.
    const int32_t bas = listeDedans ? r.height() - 175 : r.height();
    if (listeDedans)
        FPanelListe->setGeometry(5, r.height() - 175, r.width() - 10, 170);
    FTitre->setGeometry(0, 0, r.width(), 24);
    FPanelGrille->setGeometry(0, 24, r.width(), std::max(0, bas - 24));
    const QRect g = FPanelGrille->rect();
    // The box hidden in consultation takes no height, and the grid moves up into its place.
    const int32_t hautBox = FBoxSaisie->isHidden() ? 0 : 47;
    FBoxSaisie->setGeometry(0, 0, g.width(), hautBox);
    const int32_t y = hautBox / 2 - 8;
    FRdBtnAbsences->setGeometry(10, y, 110, 18);
    FRdBtnRemplacants->setGeometry(130, y, 130, 18);
    FLabelMotifs->setGeometry(310, y, 60, 18);
    FComboMotifs->setGeometry(373, y - 2, 220, 22);
    FSelecteur->setGeometry(0, g.height() - 36, g.width(), 36);
    // The grid gets what the entry box and the week selector leave: with a panel 401 high and the
    // box shown, 401 - 36 - 47 = 318. The floor of 0 avoids a negative height in a very small
    // window.
    FGrille->setGeometry(0, hautBox, g.width(), std::max(0, g.height() - 36 - hautBox));
    FListe->setGeometry(FPanelListe->rect());
    DimensionnerListe(tailles);
}

void TFicheGrilleAbsences::DimensionnerListe(const TypeTailleAffichage& tailles)
{
    // Widths of the columns and height of the rows by the display's size classes.
    static constexpr int32_t Colonnes16[7] = {60, 65, 70, 108, 150, 170, 250};
    static constexpr int32_t Colonne2[7] = {30, 30, 24, 42, 42, 42, 42};
    static constexpr int32_t Colonne3[7] = {90, 100, 150, 210, 210, 210, 210};
    static constexpr int32_t Colonnes48[7] = {190, 190, 160, 190, 220, 250, 280};
    static constexpr int32_t Colonne5[7] = {45, 50, 100, 110, 110, 110, 110};
    static constexpr int32_t Lignes[7] = {16, 17, 18, 19, 19, 19, 20};
    // Size classes run from 1 to 7 and are clamped before indexing, so an unexpected class takes
    // the nearest end of the table. Width class 4 gives index 3: 108 for columns 1 and 6, 190 for
    // columns 4 and 8.
    const size_t s = size_t(std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1);
    const size_t r = size_t(std::clamp<int32_t>(tailles.EtapeHauteur, 1, 7) - 1);
    const std::pair<const char*, int32_t> largeurs[] = {{"1", std::max(60, Colonnes16[s])}, {"2", Colonne2[s]},
                                                        {"3", Colonne3[s]},  {"4", Colonnes48[s]},
                                                        {"5", Colonne5[s]},  {"6", Colonnes16[s]},
                                                        {"7", 20},           {"8", Colonnes48[s]}};
    for (const auto& [nom, largeur] : largeurs)
        if (FListe->IndiceColonne(nom) > 0)
            FListe->AffecterLargeurColonneNommee(nom, largeur);
    FListe->Liste()->SetDefaultRowHeight(Lignes[r]);
}

QWidget* TFicheGrilleAbsences::ControleHeberge() { return FPanelGrilleAbsences; }

void TFicheGrilleAbsences::MontrerDans(QWidget* parent)
{
    TFormAffichageVOK::MontrerDans(parent);
    // The list is shown at the bottom of the host rather than in the form's panel. Qt hides a
    // widget when its parent changes, hence the call to show that follows.
    FPanelListe->setParent(parent);
    FPanelListe->show();
}

void TFicheGrilleAbsences::Cacher()
{
    FPanelListe->hide();
    // The panel goes back under the form's own panel, so it no longer depends on the life of the
    // host; Placer then treats it as an inner panel again.
    FPanelListe->setParent(FPanelGrilleAbsences);
    TFormAffichageVOK::Cacher();
}

// The width is replaced by the one for the size class, 685 for class 3. The height works the other
// way: the caller's value is reduced by the 170 the list takes.
void TFicheGrilleAbsences::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur)
{
    static constexpr int32_t Largeurs[7] = {345, 465, 685, 650, 750, 850, 1100};
    largeur = Largeurs[std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7) - 1];
    hauteur -= 170;
}

// Opens the display's turn. The period and weeks in force are saved before they are overwritten,
// so that Sortir can restore them, and the calendars are recomputed for the absence weeks before
// the data is built.
void TFicheGrilleAbsences::Entrer()
{
    fga::Active = true;
    FPeriodeSauvee = PeriodeChoisie();
    FSemainesSauvees = SemainesCourantes();
    SemainesCourantes() = SemainesGrilleAbsences();
    CalculerSemainesDesCalendriers();
    InscrireGrilleOuverte(FGrille, GrilleOuverte::Volet);
    Actualiser(0);
}

// Undoes Entrer and frees the row table; the next Actualiser fills a new one, with all absences
// folded.
void TFicheGrilleAbsences::Sortir()
{
    if (FRemplacementSupprime)
        delete FRemplacementSupprime.data();
    if (FLignes)
        LibererTableLignesAbsences(FLignes);
    // These numbers refer to records of the table just freed. Once they are cleared LigneDeRang
    // gives 0, and the list's handlers do nothing.
    FLignesVisibles.clear();
    DesinscrireGrilleOuverte(FGrille);
    // The period left on entering comes back when it still exists, else the whole year.
    if (FPeriodeSauvee == 0 || PeriodeExiste(FPeriodeSauvee)) {
        PeriodeChoisie() = FPeriodeSauvee;
        SemainesCourantes() = FSemainesSauvees;
    } else {
        PeriodeChoisie() = 0;
        SemainesCourantes() = TypeDomaineHebdomadaire::DeA(1, 52);
    }
    CalculerSemainesDesCalendriers();
    fga::Active = false;
}

// Rebuilds everything from the current selection; the argument isn't used. The teachers are read
// first because all the steps after depend on them.
void TFicheGrilleAbsences::Actualiser(int32_t)
{
    FProfesseurs = fga::ProfesseursSelectionnes();
    ExecuterSousPatience(TraduireCle("FicGrAbsPatientez"), [this] {
        ConstruireGrilleAbsences(FProfesseurs);
        ReconstruireLignes();
    });
    RemplirComboMotifs();
    // Replacement mode needs exactly one teacher, so a wider or empty selection puts the form back
    // to absence entry.
    if (FProfesseurs.size() != 1 && ModeSaisieRemplacement())
        ChoisirModeAbsences();
    // The button is open only with one teacher, one week and outside consultation.
    FRdBtnRemplacants->setEnabled(FProfesseurs.size() == 1 && !ModeConsultation() && UneSemaine());
    FGrille->setEnabled(!FProfesseurs.empty());
    // The title names the teacher when there is just one; otherwise the name is empty and the
    // title works from the count.
    const std::string nom = FProfesseurs.size() == 1 ? NomCompletProfesseur(FProfesseurs[0], 2) : std::string();
    FTitre->SetCaption(QString::fromStdString(
        TitreAffichage(nom, int32_t(FProfesseurs.size()), TraduireCle("WinConstProfesseursMin"))));
    ActualiserSelecteur();
    ActualiserGrille();
}

void TFicheGrilleAbsences::ActualiserGrille()
{
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsences();
    FGrille->ChangerDomaine(semaines);
    // A teacher's own timetable lies under the absences only when a single one is selected. For
    // several or none the grid gets no resource and keeps just its background.
    if (FProfesseurs.size() == 1) {
        FGrille->FixerTypeGrille(GenreVersTypeGrille(GenreRessource::Professeur));
        FGrille->FixerRessourceGrille(FProfesseurs[0]);
    } else {
        FGrille->FixerTypeGrille(TypeGrille::Aucun);
        FGrille->FixerRessourceGrille(0);
    }
    FGrille->RecalculerJournees();
    // The column titles: each day's date for one week ("Férié" on a holiday), else the long day names.
    QStringList titres;
    const int32_t w = TMethodesDomaine::PremiereSemaine(semaines);
    const uint32_t ppj = fga::PlacesParJour();
    for (int32_t c = 0; c < FGrille->ColCount(); ++c) {
        if (UneSemaine()) {
            // The first place of a column stands for its day: with 20 places a day, column 2 is
            // looked up at place 40.
            if (PlaceEstFeriee(uint32_t(c) * ppj, w))
                titres << TexteTraduit("FicGrAbsAbsenFerie");
            else
                titres << QString::fromStdString(TexteDatePlace(uint32_t(c) * ppj, w, 0));
        } else {
            // The column's place is converted to its real place in the week before the day is
            // worked out. Day 0 takes name 1, and day 6 wraps round to name 0.
            const uint32_t reelle = PlaceReelleDansSemaine(uint32_t(c) * ppj) / ppj;
            titres << QString::fromStdString(FormatSettings().LongDayNames[size_t((reelle + 1) % 7)]);
        }
    }
    FGrille->SetTitreColonnes(titres);
    FGrille->update();
}

// ---- Entering on the grid ----

uint32_t TFicheGrilleAbsences::PlaceDeCellule(int32_t colonne, int32_t ligne) const
{
    // Places run down one day and then on to the next: with 20 places a day, column 2 and row 5
    // give 45. Negative coordinates, as over the titles, count as 0.
    return uint32_t(std::max(colonne, 0)) * fga::PlacesParJour() + uint32_t(std::max(ligne, 0));
}

void TFicheGrilleAbsences::SourisEnfoncee(uint32_t place)
{
    if (FTraitement || ModeConsultation())
        return;
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsences();
    if (semaines.EstVide()) {
        fga::Informer(TraduireCle("FicGrAbsSaisieGrilleImpossible") + "\n" + TraduireCle("FicGrAbsAucuneSemaineactive"));
        return;
    }
    FListe->ViderSelection();
    FDebutSaisie = FFinSaisie = place;
    // With a single week shown, a press on a holiday starts nothing, and the moves and release
    // that follow are ignored. With several weeks the press is accepted, as the day may be a
    // holiday in some of them only.
    FSaisieEnCours = !(UneSemaine() && PlaceEstFeriee(place, TMethodesDomaine::PremiereSemaine(semaines)));
    // Decided once, at the press: starting on a place that already shows the current reason makes
    // the whole drag an erasure, whatever the other places hold.
    FEffacer = PlaceMontreMotif(place, MotifCourant());
    FGrille->update();
}

void TFicheGrilleAbsences::SourisDeplacee(uint32_t place)
{
    // Moves inside the same place are dropped, which avoids a repaint for each pixel.
    if (!FSaisieEnCours || place == FFinSaisie)
        return;
    FFinSaisie = place;
    FGrille->update();
}

void TFicheGrilleAbsences::SourisRelachee(uint32_t place)
{
    if (!FSaisieEnCours)
        return;
    // Cleared before the windows opened below, so that mouse moves over the grid can't change the
    // range meanwhile.
    FSaisieEnCours = false;
    FFinSaisie = place;
    bool fait = false;
    if (ModeSaisieRemplacement()) {
        const int32_t w = TMethodesDomaine::PremiereSemaine(SemainesGrilleAbsences());
        if (FProfesseurs.size() == 1 && w > 0) {
            const auto [debut, fin] = PlagesDuChoixRemplacant(w);
            // The first place alone decides: the choice opens if the teacher is absent there, and
            // then covers the whole range.
            if (RessourceAbsenteSurPlaces(GenreRessource::Professeur, FProfesseurs[0], debut, debut))
                OuvrirChoixRemplacant(FProfesseurs[0], debut, fin);
        }
    } else if (FProfesseurs.size() <= 1 ||
               fga::Confirmer(TraduireCle("FicGrAbsOperationDemande") + "\n" + TraduireCle("FicGrAbsVoulezVousValider"))) {
        TraiterSaisie();
        fait = true;
    }
    // Only an absence entry gets here with work done. The replacement branch refreshes by itself
    // in ChoixRemplacantOuvert, and a refused confirmation has written nothing.
    if (fait) {
        FDebutSaisie = FFinSaisie = 0;
        ActualiserApresModificationAbsences();
        ActualiserAffichages(false, false, false, 0);
        MarquerBaseModifiee();
        Actualiser(0);
    }
    // After a refusal this removes the preview, which CouleurApercu no longer gives now that the
    // entry has ended.
    FGrille->update();
}

std::pair<uint32_t, uint32_t> TFicheGrilleAbsences::PlagesDuChoixRemplacant(int32_t semaine) const
{
    // A drag can go backwards, so the two ends are put in order.
    const uint32_t a = std::min(FDebutSaisie, FFinSaisie), b = std::max(FDebutSaisie, FFinSaisie);
    // Offset of the week in the year's places: with 140 places a week, week 3 starts at 280. It is
    // added to the course's range, which is relative to the week, while PlaceCalendaire takes the
    // week as an argument.
    const uint32_t decalage = NombrePlacesSemaineCalendaire() * uint32_t(semaine - 1);
    // A click on a course takes the whole of what the absence takes from it; a drag, the places dragged over.
    uint32_t premiere = 0, derniere = 0;
    if (a == b && PlagesDuCoursRencontre(LigneDeSemaineGrilleAbsences(semaine), PlaceReelleDansSemaine(a), premiere,
                                         derniere))
        return {premiere + decalage, derniere + decalage};
    return {PlaceCalendaire(a, semaine), PlaceCalendaire(b, semaine)};
}

void TFicheGrilleAbsences::TraiterSaisie()
{
    // One window of deleted substitutions at a time: a new entry closes the one left by the
    // previous entry.
    if (FRemplacementSupprime)
        delete FRemplacementSupprime.data();
    // FSaisieEnCours is already false here, so this flag keeps the preview painted during the work
    // and makes SourisEnfoncee refuse a new press.
    FTraitement = true;
    TResultatSaisieAbsences r;
    ExecuterSousPatience(TraduireCle("FicGrAbsPatientez"), [&] {
        // The drag was recorded in places of the grid and is converted to real places of the week
        // here.
        r = SaisirAbsenceSurGrille(FProfesseurs, PlaceReelleDansSemaine(FDebutSaisie),
                                   PlaceReelleDansSemaine(FFinSaisie), FEffacer, MotifCourant());
    });
    FTraitement = false;
    fga::SignalerCoursNonRemis(r.CoursNonRemis);
    if (!r.RemplacementsSupprimes.empty()) {
        // The window isn't modal: it stays open while the user moves from one listed absence to
        // another, each choice coming back through NaviguerVersAbsence.
        auto* fenetre = new TFicheRemplacementSupprime(this);
        fenetre->SetListeAbsences(r.RemplacementsSupprimes);
        fenetre->Navigation = [this](uint32_t professeur, int32_t semaine) { NaviguerVersAbsence(professeur, semaine); };
        fenetre->SurFermeture = [this] { FenetreFermee(); };
        FRemplacementSupprime = fenetre;
        fenetre->show();
    }
}

void TFicheGrilleAbsences::OuvrirChoixRemplacant(uint32_t professeur, uint32_t debut, uint32_t fin)
{
    const auto& choisir = CrochetsDeLaGrilleAbsences().ChoisirRemplacant;
    if (!choisir)
        return;
    ChoixRemplacantOuvert(professeur, debut, fin, [&] { return choisir(professeur, debut, fin); });
}

void TFicheGrilleAbsences::OuvrirChoixRemplacantCours(const TLigneAbsence& ligne)
{
    const auto& choisir = CrochetsDeLaGrilleAbsences().ChoisirRemplacantPourCours;
    if (!choisir)
        return;
    // The row is used by reference inside the choice, so it must stay valid until the window
    // closes. DoubleCliquerLigne passes its own copy, which doesn't change when the table moves.
    ChoixRemplacantOuvert(ligne.Professeur, uint32_t(ligne.PlaceDebut), uint32_t(ligne.PlaceFin),
                          [&] { return choisir(ligne.Professeur, ligne.Cours, ligne.Semaine); });
}

// Common frame for both choices of a substitute: records the range concerned, makes the grid blink
// while the choice runs, then clears that state before refreshing. The base is marked modified
// only if the choice reports a replacement.
void TFicheGrilleAbsences::ChoixRemplacantOuvert(uint32_t professeur, uint32_t debut, uint32_t fin,
                                                 const std::function<bool()>& choisir)
{
    FRemplacantProfesseur = professeur;
    FRemplacantDebut = debut;
    FRemplacantFin = fin;
    FChoixOuvert = true;
    // The ticks are delivered while choisir runs an event loop; the timer stops as soon as it
    // returns.
    FTimer->start();
    const bool fait = choisir();
    FTimer->stop();
    FChoixOuvert = false;
    FClignotement = false;
    FRemplacantProfesseur = FRemplacantDebut = FRemplacantFin = 0;
    if (fait) {
        MarquerBaseModifiee();
        Actualiser(0);
    }
}

void TFicheGrilleAbsences::TopMinuterie()
{
    // A tick that comes after the choice has closed only stops the timer.
    if (!FChoixOuvert) {
        FTimer->stop();
        return;
    }
    // Flips every half second. DessinerCreneaux shows the choice's marks during one half of the
    // cycle and the ordinary slots during the other.
    FClignotement = !FClignotement;
    FGrille->RecalculerJournees();
    FGrille->update();
}

// Gives the colour of a place inside the range being dragged or written, both ends included:
// pressed at 45 and dragged back to 40, places 40 to 45 are previewed. clNone means erasure, which
// the caller paints white.
bool TFicheGrilleAbsences::CouleurApercu(uint32_t place, TColor& couleur) const
{
    if (!(FSaisieEnCours || FTraitement) || ModeSaisieRemplacement())
        return false;
    const uint32_t a = std::min(FDebutSaisie, FFinSaisie), b = std::max(FDebutSaisie, FFinSaisie);
    if (place < a || place > b)
        return false;
    couleur = FEffacer ? clNone : TColor(CouleurMotifAbsence(MotifCourant()));
    return true;
}

void TFicheGrilleAbsences::DessinerCelluleAbsence(QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect)
{
    if (FProfesseurs.empty() || colonne < 0 || ligne < 0)
        return;
    const uint32_t place = PlaceDeCellule(colonne, ligne);
    const TypeDomaineHebdomadaire semaines = SemainesGrilleAbsences();
    // A holiday comes before everything else: its hatching hides both the preview and any absence.
    // It is drawn for a single week only, since a column of several weeks has no one date.
    if (UneSemaine() && PlaceEstFeriee(place, TMethodesDomaine::PremiereSemaine(semaines))) {
        p.save();
        p.setClipRect(rect);
        p.setPen(QPen(Qt::black, 1));
        p.fillRect(rect, Qt::white);
        // The diagonals start one cell height to the left, so that the upper left corner is
        // covered too; the clipping cuts off what falls outside.
        for (int32_t x = -rect.height(); x < rect.width(); x += 4)
            p.drawLine(rect.left() + x, rect.bottom(), rect.left() + x + rect.height(), rect.top());
        p.restore();
        return;
    }
    TColor apercu = 0;
    if (CouleurApercu(place, apercu)) {
        if (apercu != clNone)
            p.fillRect(rect, QCouleur(apercu));
        else
            p.fillRect(rect, Qt::white);
        return;
    }
    const int32_t motif = MotifCommunALaPlace(PlaceReelleDansSemaine(place));
    // A positive value is the number of the one reason at this place, Differents means that
    // reasons disagree, and 0 leaves the grid's own drawing untouched. Plain red replaces the
    // reason's colour when reasons may not be shown.
    if (motif > 0) {
        p.fillRect(rect, QCouleur(fga::MotifsVisibles() ? TColor(CouleurMotifAbsence(uint32_t(motif))) : clRed));
    } else if (motif == MotifGrilleAbsences::Differents) {
        p.save();
        p.setClipRect(rect); // the hatching stays inside its cell
        p.fillRect(rect, Qt::white);
        p.setPen(QPen(Qt::red, 1));
        for (int32_t x = -rect.height(); x < rect.width(); x += 4)
            p.drawLine(rect.left() + x, rect.bottom(), rect.left() + x + rect.height(), rect.top());
        p.restore();
    }
}

// ---- The deleted-substitutions window ----

void TFicheGrilleAbsences::NaviguerVersAbsence(uint32_t professeur, int32_t semaine)
{
    // The teacher becomes the whole selection and the week the only one shown, both before
    // Actualiser, which reads them again. The change is therefore made in the shared selection,
    // not just in this form.
    TListeCardinaux& s = InfosGenre(GenreAffichage::Professeurs).Selection;
    ViderSelectionGenre(GenreAffichage::Professeurs);
    AjouterDansListeTrieeSansDoublon(professeur, s);
    SemainesGrilleAbsences() = TypeDomaineHebdomadaire::DeA(semaine, semaine);
    Actualiser(0);
}

// Forgets the window as it closes, so that later cleanup doesn't try to delete it.
void TFicheGrilleAbsences::FenetreFermee() { FRemplacementSupprime = nullptr; }

// ---- The Edit menu's deletion ----

void SupprimerAbsencesProfesseursSelectionnes()
{
    // Works on the live selection rather than on a form's teachers, so the menu command doesn't
    // need the grid to be open.
    if (!fga::Confirmer(TraduireCle("WinAffAbsenceConfirmerSuppressionAbsencesProfs")))
        return;
    const std::vector<uint32_t> nonRemis = SupprimerAbsencesDesProfesseurs(fga::ProfesseursSelectionnes());
    ActualiserApresModificationAbsences();
    ActualiserAffichages(true, true, true, 0);
    MarquerBaseModifiee();
    fga::SignalerCoursNonRemis(nonRemis);
}

// ---- The courses of the grid's blocks, slot by slot ----

namespace fiche_grille_absences {

// Draws one course block of the absence grid in two passes: first each slot's colour, marks and
// labels, then the names of those standing in, written across runs of slots.
void DessinerCreneaux(QPainter& p, const QRect& rect, const TBloc& bloc, uint32_t cours)
{
    TFicheGrilleAbsences* fiche = FicheGrilleAbsences();
    TCours* t = TableCoursCourante();
    // A block without duration is refused because the slot height is a division by Duree.
    if (fiche == nullptr || bloc.Duree == 0 || t == nullptr)
        return;
    // What the slots tell of the course: a replacement names itself, a course its subject and its classes.
    bool remplacement = false;
    uint32_t matiere = 0;
    std::string ressources;
    {
        XiPositionGuard garde(t);
        if (!XiLireArticle(t, cours))
            return;
        remplacement = t->StatutCours == StatutCours::Remplacement;
        matiere = t->Matiere;
        uint8_t genres = 0;
        TexteRessourcesDuCours(genres, std::string(), SemainesGrilleAbsences(), ressources);
    }
    const auto& zones = CrochetsDeLaGrilleAbsences().PlaceDansZonesDuChoix;
    const int32_t w = TMethodesDomaine::PremiereSemaine(SemainesGrilleAbsences());
    const QImage remplacantImage = ImageRessource("AbsProfRemplacementRNoir");
    const auto tranche = [&](uint32_t debut, uint32_t fin) {
        // Both edges are computed from the top of the block, so rounding leaves no gap or overlap:
        // 100 pixels over 3 slots are cut at 0, 33, 66 and 100, and the last slot takes the spare
        // pixel.
        const int32_t haut = rect.top() + int32_t(debut) * rect.height() / int32_t(bloc.Duree);
        const int32_t bas = rect.top() + int32_t(fin + 1) * rect.height() / int32_t(bloc.Duree);
        return QRect(rect.left(), haut, rect.width(), bas - haut);
    };
    // Who stands in for the course at each slot: a run of slots of the same cover names it once.
    std::vector<int32_t> codes(bloc.Duree, 0);
    // A replacement isn't itself replaced, so its codes stay at 0, the value for no cover.
    if (!remplacement)
        for (uint32_t i = 0; i < bloc.Duree; ++i)
            codes[i] = CodeCommunALaPlace(PlaceReelleDansSemaine(bloc.Place + i), cours);
    std::vector<uint32_t> couvertes;
    p.save();
    p.fillRect(rect, Qt::white);
    for (uint32_t i = 0; i < bloc.Duree; ++i) {
        const QRect r = tranche(i, i);
        const uint32_t place = bloc.Place + i;
        // The first slot says that this is a replacement and the second gives its subject; a block
        // of one slot shows the first alone. The absence colours don't apply here.
        if (remplacement) {
            p.setPen(Qt::blue);
            if (i == 0)
                p.drawText(r, Qt::AlignCenter, TexteTraduit("FicBlocsRemplacement"));
            else if (i == 1 && matiere != 0)
                p.drawText(r, Qt::AlignCenter, QString::fromStdString(CodeMatiere(matiere)));
            continue;
        }
        const uint32_t colonne = PlaceReelleDansSemaine(place);
        const int32_t motif = MotifCommunALaPlace(colonne);
        // The slot takes the grid's colour for the place: its reason's, or red hatching where reasons differ.
        if (motif > 0) {
            p.fillRect(r, MotifsVisibles() ? QCouleur(TColor(CouleurMotifAbsence(uint32_t(motif)))) : QColor(Qt::red));
        } else if (motif == MotifGrilleAbsences::Differents) {
            p.save();
            p.setClipRect(r);
            p.setPen(QPen(Qt::red, 1));
            for (int32_t x = -r.height(); x < r.width(); x += 4)
                p.drawLine(r.left() + x, r.bottom(), r.left() + x + r.height(), r.top());
            p.restore();
        }
        std::string texte;
        bool marque = false;
        // The marks of the choice window appear only in the lit half of the blinking; in the other
        // half the slot is drawn as usual.
        if (zones && fiche->Clignotement()) {
            try {
                marque = zones(place, texte);
            } catch (...) {
                marque = false; // an error of the choice window counts as not marked
            }
        }
        if (marque) {
            p.setPen(Qt::black);
            p.drawText(r.adjusted(2, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(texte));
            continue;
        }
        // In replacement mode a picture in the corner points out the slots with an absence, where
        // a substitute can be chosen.
        if (ModeSaisieRemplacement() && motif != 0 && !remplacantImage.isNull() && w > 0)
            p.drawImage(QPoint(r.right() - remplacantImage.width(), r.top()), remplacantImage);
        if (codes[i] != 0) {
            // Written over the whole run once every slot has its colour.
            couvertes.push_back(i);
            continue;
        }
        // The subject's code on the first slot (on its colour outside the absences), the classes on the second:
        // an absent teacher's course still says what it is.
        p.setPen(Qt::black);
        if (i == 0) {
            if (matiere != 0) {
                // The subject's colour is used only where there is no absence; elsewhere it would
                // cover the colour or the hatching just painted.
                if (motif == 0)
                    p.fillRect(r, QCouleur(TColor(CouleurDeMatiere(matiere))));
                p.drawText(r, Qt::AlignCenter, QString::fromStdString(CodeMatiere(matiere)));
            }
        } else if (i == 1) {
            p.drawText(r.adjusted(2, 0, -1, 0), Qt::AlignCenter, QString::fromStdString(ressources));
        }
    }
    p.setPen(Qt::black);
    for (size_t k = 0; k < couvertes.size();) {
        const int32_t code = codes[couvertes[k]];
        size_t fin = k;
        // A run stops at a gap between slots or at a change of code. Slots 0, 1, 2 and 5 with
        // codes 7, 7, 9 and 9 give three runs: 0 to 1, 2 alone and 5 alone.
        while (fin + 1 < couvertes.size() && couvertes[fin + 1] == couvertes[fin] + 1 && codes[couvertes[fin + 1]] == code)
            ++fin;
        QString d;
        if (code == CodeRemplacementPlace::Permanence)
            d = TexteTraduit("WinOutilSubstitutPermanence");
        else if (code == CodeRemplacementPlace::Maintenu)
            d = TexteTraduit("WinOutilSubstitutMaintenu");
        else if (code == CodeRemplacementPlace::Plusieurs)
            d = QStringLiteral("+++");
        else if (code > 0)
            d = QString::fromStdString(NomCompletProfesseur(uint32_t(code), 3));
        p.drawText(tranche(couvertes[k], couvertes[fin]).adjusted(2, 0, -1, 0), Qt::AlignCenter, d);
        k = fin + 1;
    }
    // The frame comes last, over the slot colours. It is one pixel smaller because QPainter draws
    // the right and bottom lines of a rectangle just outside its size.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    p.restore();
}

} // namespace fiche_grille_absences

void InscrireFicheGrilleAbsences()
{
    VOK_UNITE_INSCRITE();
    // The form is built by this factory on request, not at registration.
    InscrireClasseAffichage("TFicheGrilleAbsences", [] { return std::make_unique<TFicheGrilleAbsences>(); });
    CrochetsDesDomaines().SemainesImposeesParAffichage = []() -> std::optional<TypeDomaineHebdomadaire> {
        // The class absence grid, once built, takes its turn after this one.
        if (FicheGrilleAbsencesActive())
            return SemainesGrilleAbsences();
        return std::nullopt;
    };
    CrochetsDesBlocsGrille().DessinerCreneauxAbsencesProfesseurs = fga::DessinerCreneaux;
    CrochetsDeLaFusion().RafraichirAbsencesProfesseurs = [] {
        // Nothing to do when the display isn't open: Entrer rebuilds everything from the data at
        // the next opening.
        if (TFicheGrilleAbsences* f = FicheGrilleAbsences(); f != nullptr && FicheGrilleAbsencesActive())
            f->Actualiser(0);
    };
    CrochetsDesFenetresParametres().RecalculerCalendrierAbsences = [] {
        // The stored information is dropped even when the grid is closed, and before Actualiser,
        // which would otherwise rebuild from the old calendar.
        OublierInfosAbsences();
        if (TFicheGrilleAbsences* f = FicheGrilleAbsences(); f != nullptr && FicheGrilleAbsencesActive())
            f->Actualiser(0);
    };
}
