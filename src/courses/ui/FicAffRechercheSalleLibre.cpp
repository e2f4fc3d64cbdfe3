/*
 * Finds the rooms free on the places of the week and puts a course into the span picked there,
 * either a course already given or a new one created from a subject. Actualiser settles which case
 * applies and whether a search may run; RechercherClick then fills FLibres, which the grid's
 * painting, its mouse handlers and the room list read. A press or drag stores FPlaceChoisie and
 * FDemiChoisie, RemplirListeSalles turns them into FSallesLignes, and selecting rows there enables
 * PlacerCreerLeCoursClick. Places are numbered from 0, day after day; halves are 1 and 2, and half
 * 1 also serves when the search covers every week.
 */
#include "courses/ui/FicAffRechercheSalleLibre.h"
#include "placement/solver/ContextePlacement.h"

#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CreationCours.h"
#include "courses/SelectionCours.h"
#include "courses/ui/FicheCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/QxGrille.h"
#include "lists/WinColon.h"
#include "lists/ui/FicListeSalle.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/LectureCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "placement/model/Diagnostics.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/ui/FicStand.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <map>

namespace fic_aff_recherche_salle_libre {

// A QPointer turns null by itself when the widget is destroyed, so FicheAffRechercheSalleLibre()
// gives null instead of a dangling pointer once the display is gone.
QPointer<TFormAffichageVOK> Instance;

constexpr int32_t Marge = 4, HauteurLigne = 18, HauteurTitre = 22;
// Colours are written blue, green, red from the high byte down: 0x0000FF is pure red and 0x80FFFF
// a light yellow. They go through TColor and QCouleur before they reach the painter.
constexpr uint32_t Rouge = 0x0000FF, Jaune = 0x80FFFF, Blanc = 0xFFFFFF, JauneClair = 0xCCFFFF, Gris = 0xE3E3E3;

// At least 1, because the callers divide by it to get the day of a place (place / s); a base
// without places per day would otherwise cause a division by zero.
uint32_t PlacesParJour() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The room that stands for a row's room in the occurrence count: itself when it has several or is a room
// group, else its room group (0 without one).
uint32_t GroupeDeLigne(uint32_t salle)
{
    // A result of 0 means the row competes with no other, so SelectionSallesCoherente keeps it
    // whatever else is selected.
    if (NombreDOccurencesSalle(salle) >= 2 || SalleGroupeOuAvecMembres(salle))
        return salle;
    return GroupeDeSallesDeSalle(salle);
}

} // namespace fic_aff_recherche_salle_libre
namespace farsl = fic_aff_recherche_salle_libre;

// ---- Rules

int32_t LargeurRechercheSalleLibre(int32_t code)
{
    // Codes run from 1 to 7, so code 3 gives 565. Any other code gives 0, which
    // GetTailleNecessaire reads as no limit.
    static constexpr int32_t Largeurs[] = {345, 465, 565, 675, 800, 945, 1140};
    return code >= 1 && code <= 7 ? Largeurs[code - 1] : 0;
}

// Same codes as the total width. An unknown code gives 0, which the layout raises to 140, the
// width of code 1.
int32_t LargeurDroiteRechercheSalleLibre(int32_t code)
{
    static constexpr int32_t Largeurs[] = {140, 150, 155, 185, 215, 225, 235};
    return code >= 1 && code <= 7 ? Largeurs[code - 1] : 0;
}

// Takes a plain description of the situation, so the decision needs no widget. The tests go from
// the strongest obstacle to the weakest and the first that holds gives the message; a null key
// means no message and a search allowed.
TInformationRechercheSalleLibre InformationRechercheSalleLibre(const TSituationRechercheSalleLibre& s)
{
    if (s.CoursDonne && s.FixeHorsSemaines)
        return {"FicAffRechercheSalleLibreNonFractionnable", false};
    if (s.PeriodeCloturee)
        return {"FicAffRechercheSalleLibrePeriodeCloturee", false};
    // Reached in the course list when no course can be given. Two or more selected courses come
    // first, then a context that does hold a course but not one that can be moved, then no course
    // at all. Outside the course list a course is to be created, so none is required.
    if (s.ListeCours && !s.CoursDonne)
        return {s.CoursSelectionnes >= 2 ? "FicAffRechercheSalleLibrePasDeSelection"
                : s.ContexteAvecCours    ? "FicAffRechercheSalleLibreComplexeOuPose"
                                         : "FicAffRechercheSalleLibreSelectionnerUnCours",
                false};
    return {nullptr, true};
}

// The order of the tests is the priority: the chosen span covers everything, then a place with
// rooms, then a place merely covered by a free slot starting earlier. Diagnostics change the shade
// of the last two but never the red of the span. No value means the cell keeps its background.
std::optional<uint32_t> CouleurPlaceRechercheSalleLibre(bool dansSpanChoisi, bool avecSalles, bool dansCreneauLibre,
                                                        bool diagnosticsDecisifs)
{
    if (dansSpanChoisi)
        return farsl::Rouge;
    if (avecSalles)
        return diagnosticsDecisifs ? farsl::Jaune : farsl::Blanc;
    if (dansCreneauLibre)
        return diagnosticsDecisifs ? farsl::JauneClair : farsl::Gris;
    return std::nullopt;
}

// The span must end on the day it starts. With 8 places per day and a duration of 2, column 1 and
// row 3 give place 11, while row 7 is refused because 7 + 2 exceeds 8. A duration of 0 counts as
// 1.
std::optional<uint32_t> PlaceChoisieRechercheSalleLibre(int32_t colonne, int32_t ligne, uint32_t duree,
                                                        uint32_t placesParJour)
{
    if (colonne < 0 || ligne < 0 || placesParJour == 0 || uint32_t(ligne) + std::max<uint32_t>(duree, 1) > placesParJour)
        return std::nullopt;
    return uint32_t(ligne) + uint32_t(colonne) * placesParJour;
}

// Limits the selected rows of a room group to the number of times the group itself appears in
// listees. Rows are indexes into salles, without the title row; courante is the row just clicked.
// The result is sorted, which the caller needs for its binary search.
std::vector<uint32_t> SelectionSallesCoherente(const std::vector<uint32_t>& salles,
                                               const std::vector<uint32_t>& selection, int32_t courante,
                                               const std::vector<uint32_t>& listees)
{
    auto salleDe = [&](uint32_t ligne) { return ligne < salles.size() ? salles[ligne] : 0u; };
    std::map<uint32_t, std::vector<uint32_t>> parGroupe;
    std::vector<uint32_t> gardees;
    for (uint32_t ligne : selection) {
        const uint32_t salle = salleDe(ligne);
        const uint32_t groupe = salle != 0 ? farsl::GroupeDeLigne(salle) : 0;
        // An index beyond the rooms, or a room without a group, ends up here and is kept without
        // any limit.
        if (groupe == 0)
            gardees.push_back(ligne);
        else
            parGroupe[groupe].push_back(ligne);
    }
    for (auto& [groupe, lignes] : parGroupe) {
        // k is the group's quota. Walking from the last row back keeps the lowest rows out first,
        // except the current one, which enters even when the quota is full. So at most k + 1 rows
        // are held before the correction below.
        const size_t k = size_t(std::count(listees.begin(), listees.end(), groupe));
        std::vector<uint32_t> retenues;
        for (auto it = lignes.rbegin(); it != lignes.rend(); ++it)
            if (int32_t(*it) == courante || retenues.size() < k)
                retenues.push_back(*it);
        // The row being selected stays: the one kept first gives way.
        if (retenues.size() > k) {
            // With k = 2, rows 0, 1, 2 and row 0 current, the walk holds 2, 1, 0; row 2 is the
            // first that is not current and goes, leaving 0 and 1. With k = 0 the current row
            // stands alone and is dropped too.
            const auto premiere = std::find_if(retenues.begin(), retenues.end(),
                                               [&](uint32_t l) { return int32_t(l) != courante; });
            if (premiere != retenues.end())
                retenues.erase(premiere);
            else if (k == 0)
                retenues.clear();
        }
        gardees.insert(gardees.end(), retenues.begin(), retenues.end());
    }
    std::sort(gardees.begin(), gardees.end());
    return gardees;
}

// One set of hooks shared by the whole program, created on first use. A hook may be empty, so
// AfficherApresPlacement tests it before the call.
CrochetsRechercheSalleLibre& CrochetsDeRechercheSalleLibre()
{
    static CrochetsRechercheSalleLibre crochets;
    return crochets;
}

// ---- The window

TFicheAffRechercheSalleLibre* FicheAffRechercheSalleLibre()
{
    return qobject_cast<TFicheAffRechercheSalleLibre*>(farsl::Instance.data());
}

TFicheAffRechercheSalleLibre::TFicheAffRechercheSalleLibre(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(farsl::Instance);
    FPanel = new QWidget(this);
    // The panel, not this widget, is what gets hosted, so it can end up under another parent. The
    // layout and the event filter both allow for that.
    FControleHeberge = FPanel;
    auto label = [this](const char* nom, const QString& texte, bool gras) {
        auto* l = new QLabel(texte, FPanel);
        l->setObjectName(QString::fromLatin1(nom));
        if (gras) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    auto bouton = [this](const char* nom, const char* cle, std::function<void()> clic) {
        auto* b = new TQxbsSkinButton(FPanel);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->OnClick = [clic = std::move(clic)](QObject*) { clic(); };
        return b;
    };
    auto radio = [](QWidget* parent, const char* nom, int32_t groupe, std::function<void()> clic) {
        auto* r = new TQxRadioButton(parent);
        r->setObjectName(QString::fromLatin1(nom));
        r->SetGroupeIndex(groupe);
        r->OnClick = [clic = std::move(clic)](QObject*) { clic(); };
        return r;
    };
    FTitre = label("PanelTitreSalleLibre", {}, true);
    FTitre->setAlignment(Qt::AlignCenter);
    FTitreGrille = label("TitreGrille", TexteTraduit("FicAffRechercheSalleLibreChoixPlace"), true);
    FTitreListe = label("TitreListeSalles", TexteTraduit("FicAffRechercheSalleLibreSalles"), true);

    FGrille = new TQxCustomGrille(FPanel);
    FGrille->setObjectName(QStringLiteral("GrilleSalles"));
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t x, int32_t,
                                         TCoordonneeGrille c) {
        if (bouton == Qt::LeftButton)
            GrilleSallesSurGrilleMouseDown(x, c.Colonne, c.Ligne);
    };
    // A move counts only while the left button is held and after a press on the grid itself; a
    // drag begun elsewhere that enters the grid picks nothing.
    FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState etat, int32_t x, int32_t, TCoordonneeGrille c) {
        if (FGlisse && (etat.Boutons & Qt::LeftButton))
            GrilleSallesSurGrilleMouseMove(x, c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        FGlisse = false;
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };

    FListe = new TQxSkinListe(FPanel);
    FListe->setObjectName(QStringLiteral("RechercheListeSalles"));
    TVokStringList* l = FListe->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(16);
    l->SetVokOptions(AvecMultiSelec);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    FListe->LibelleSelection().SetVisible(false);
    FListe->LibelleExtraction().SetVisible(false);
    auto titre = [](const char* cle) {
        return [cle](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            if (QPainter* canvas = liste->Canvas())
                DessinerTexteCellule(*canvas, rect, 3, 0, TexteTraduit(cle), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        };
    };
    auto dessin = [this](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat) {
        QPainter* canvas = liste->Canvas();
        // Rows arrive counted with the title row, while FSallesLignes starts at the first room.
        // The bounds test matters when a paint comes while the list holds fewer rooms than the
        // grid has rows.
        ligne -= liste->FixedRows();
        if (canvas == nullptr || ligne < 0 || size_t(ligne) >= FSallesLignes.size())
            return;
        const uint32_t salle = FSallesLignes[size_t(ligne)];
        // A selected row is left unfilled so that this background does not cover its highlight.
        if ((etat & gdSelected) == 0 && !cadre::ModeConsultation())
            canvas->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
        // Columns are known by name, not by position: the drawing column counts from 0 and
        // NomColonneVisible from 1. A capacity of 0 leaves the cell blank instead of showing a
        // zero.
        if (FListe->NomColonneVisible(colonne + 1) == "2") {
            const int32_t capacite = CapaciteSalle(salle);
            if (capacite != 0)
                DessinerTexteCellule(*canvas, QRect(rect.left(), rect.top(), rect.width() * 2 / 3, rect.height()), 2,
                                     0, QString::number(capacite), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            return;
        }
        std::string texte = NomSalle(salle);
        if (const uint32_t groupe = GroupeDeSallesDeSalle(salle); groupe != 0)
            texte += " (" + NomSalle(groupe) + ")";
        // The red pen for a room of another site must not carry over to the next cells, hence the
        // save and restore around the text.
        canvas->save();
        if (SalleAutreSite(salle))
            canvas->setPen(QColor(Qt::red));
        DessinerTexteCellule(*canvas, rect, 2, 0, QString::fromStdString(texte),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        canvas->restore();
    };
    FListe->AjouterColonne("1", 82, titre("FicAffRechercheSalleLibreNom"), nullptr, dessin, nullptr,
                           TraduireCle("FicAffRechercheSalleLibreHintNom"));
    FListe->AjouterColonne("2", 42, titre("FicAffRechercheSalleLibreCap"), nullptr, dessin, nullptr,
                           TraduireCle("FicAffRechercheSalleLibreHintCapacite"));
    // Remembers the row being selected, title row included, before SurSelection runs.
    // SelectionSallesCoherente needs it to favour the latest click over rows selected earlier.
    FListe->SurRequeteSelection = [this](QObject*, TListCoord c) {
        FLigneEnSelection = c.Y;
        return true;
    };
    FListe->SurSelection = [this](QObject*) { RechercheListeSallesSurSelection(); };

    FBoite = new QWidget(FPanel);
    FBoite->setObjectName(QStringLiteral("GroupeRechercheSalle"));
    // Changing the source of the rooms drops the result on display, since it was computed from the
    // previous source. The new source takes effect at the next search.
    FExtraites = radio(FBoite, "SallesExtraites", 1, [this] { ToutReinitialiser(); });
    FSelectionnees = radio(FBoite, "SallesSelectionnees", 1, [this] { ToutReinitialiser(); });
    FToutes = radio(FBoite, "ToutesLesSalles", 1, [this] { ToutReinitialiser(); });
    FToutes->SetChecked(true);
    FVoir = new TQxbsSkinButton(FBoite);
    FVoir->SetCaption(TexteTraduit("FicAffRechercheSalleLibreVoir"));
    FVoir->setObjectName(QStringLiteral("BtnSallesExtraites"));
    FVoir->OnClick = [this](QObject*) { BtnSallesExtraitesClick(); };

    FPanelDuree = new QWidget(FPanel);
    FHebdomadaire = radio(FPanelDuree, "PanelHebdomadaire", 2, [this] { PanelHebdomadaireClick(); });
    FHebdomadaire->SetCaption(TexteTraduit("FicAffRechercheSalleLibreHebdomadaire"));
    FHebdomadaire->SetChecked(true);
    FQuinzaine = radio(FPanelDuree, "PanelQuinzaine", 2, [this] { PanelQuinzaineClick(); });
    FQuinzaine->SetCaption(TexteTraduit("FicAffRechercheSalleLibreParQuinzaine"));
    auto* duree = new QLabel(TexteTraduit("FicAffRechercheSalleLibreDuree"), FPanelDuree);
    duree->setObjectName(QStringLiteral("LabelDuree"));
    FSaisieDuree = new QComboBox(FPanelDuree);
    FSaisieDuree->setObjectName(QStringLiteral("SaisieDuree"));
    // A signal also comes when the list is cleared or gets its first item, which is why Entrer
    // blocks signals while filling it.
    connect(FSaisieDuree, &QComboBox::currentIndexChanged, this, [this] { SaisieDureeChange(); });
    auto* capacite = new QLabel(TexteTraduit("FicAffRechercheSalleLibreCapacite"), FPanelDuree);
    capacite->setObjectName(QStringLiteral("LabelCapacite"));
    FEffectif = new QSpinBox(FPanelDuree);
    FEffectif->setObjectName(QStringLiteral("Effectif"));
    FEffectif->setRange(0, 9999);
    // Unlike the duration, a new capacity leaves the current result in place; it is merely stored
    // and counts from the next search.
    connect(FEffectif, &QSpinBox::valueChanged, this, [this](int v) { FRecherche.CapaciteMinimale = v; });
    connect(FEffectif, &QSpinBox::editingFinished, this, [this] { FSaisieDuree->setFocus(); });

    FRechercher = bouton("Rechercher", "FicAffRechercheSalleLibreRechercher", [this] { RechercherClick(); });
    FPanelMatiere = new QWidget(FPanel);
    FPanelMatiere->setObjectName(QStringLiteral("PanelMatiereCours"));
    auto* matiere = new QLabel(TexteTraduit("FicAffRechercheSalleLibreMatiereDuCours"), FPanelMatiere);
    matiere->setObjectName(QStringLiteral("LabelMatiere"));
    FMatiere = new QComboBox(FPanelMatiere);
    FMatiere->setObjectName(QStringLiteral("MatiereDuCours"));
    FInfos = label("CaptionInfos", {}, true);
    FInfos->setWordWrap(true);
    FInfos->setAlignment(Qt::AlignCenter);
    FInfos->setStyleSheet(QStringLiteral("color: #C00000"));
    FPlacerCreer = bouton("PlacerCreerLeCours", "FicAffRechercheSalleLibreCreerLeCours",
                          [this] { PlacerCreerLeCoursClick(); });
    FPlacerCreer->setEnabled(false);
    // Matches the weekly button checked above: 2 stands for every week, 0 for alternate weeks. The
    // duration is not set here but in Entrer, once the list of durations is filled.
    FRecherche.Frequence = 2;
    // Once the panel is hosted elsewhere, its size no longer follows this widget's resizeEvent, so
    // its own resize events are watched.
    FPanel->installEventFilter(this);
    PanelSalleLibrePostResize();
}

bool TFicheAffRechercheSalleLibre::eventFilter(QObject* objet, QEvent* e)
{
    // The layout may itself set the panel's geometry, which sends another resize event.
    // FDisposition stops that event from starting a second layout inside the first.
    if (objet == FPanel && e->type() == QEvent::Resize && !FDisposition) {
        FDisposition = true;
        PanelSalleLibrePostResize();
        FDisposition = false;
    }
    return TFormAffichageVOK::eventFilter(objet, e);
}

TFicheAffRechercheSalleLibre::~TFicheAffRechercheSalleLibre()
{
    // Another display may have taken the slot in the meantime; clearing it without this test would
    // make that one unreachable.
    if (farsl::Instance == this)
        farsl::Instance = nullptr;
}

void TFicheAffRechercheSalleLibre::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // Only ever narrows the width offered, and leaves the height as received. With code 2, an
    // offer of 600 becomes 465 and an offer of 400 stays 400.
    if (const int32_t t = LargeurRechercheSalleLibre(int32_t(tailles.EtapeLargeur)); t > 0)
        largeur = std::min(largeur, t);
}

void TFicheAffRechercheSalleLibre::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    PanelSalleLibrePostResize();
}

std::string TFicheAffRechercheSalleLibre::TitrePanneau() const
{
    const std::string cle = TraduireCle(FListeCours ? "FicAffRechercheSalleLibreTitreRessource"
                                                    : "FicAffRechercheSalleLibreTitreCours");
    const std::string titre = Titre();
    return titre.empty() ? cle : titre + " - " + cle;
}

void TFicheAffRechercheSalleLibre::PanelSalleLibrePostResize()
{
    // Once hosted, the panel lives in the display's area, which sizes it.
    if (FPanel->parentWidget() == this)
        FPanel->setGeometry(0, 0, width(), height());
    // Below 345 by 420 the layout is computed as if the panel had that size, so positions stay
    // positive and the controls are cut off rather than pushed onto one another.
    const int32_t l = std::max(FPanel->width(), 345), h = std::max(FPanel->height(), 420);
    const int32_t m = farsl::Marge, lh = farsl::HauteurLigne;
    const int32_t droite = std::max(LargeurDroiteRechercheSalleLibre(int32_t(Tailles().EtapeLargeur)), 140);
    FTitre->setText(QString::fromStdString(TitrePanneau()));
    FTitre->setGeometry(0, 0, l, farsl::HauteurTitre);
    // The bottom: subject, information, button.
    const int32_t bas = h - m - 24;
    FPlacerCreer->setGeometry(l - m - 150, bas, 150, 24);
    FInfos->setGeometry(m, bas - 2 * lh - m, l - 2 * m, 2 * lh);
    FPanelMatiere->setVisible(!FListeCours);
    FPanelMatiere->setGeometry(m, bas, l - 3 * m - 150, 24);
    if (auto* lm = FPanelMatiere->findChild<QLabel*>(QStringLiteral("LabelMatiere"))) {
        lm->setGeometry(40, 0, lm->sizeHint().width(), 24);
        FMatiere->setGeometry(lm->geometry().right() + 5, 0,
                              std::max(FPanelMatiere->width() - lm->geometry().right() - 6, 60), 24);
    }
    // The right part: room source, frequency, duration, capacity, search, rooms.
    const int32_t x = l - m - droite;
    // The right part is placed from top to bottom, y being the next free position. At width 345
    // with a right part of 140, x is 345 - 4 - 140 = 201, and the grid gets 201 - 8 = 193.
    int32_t y = farsl::HauteurTitre + m;
    FBoite->setGeometry(x, y, droite, 3 * lh);
    FExtraites->setGeometry(0, 0, FListeCours ? droite - 50 : droite, lh);
    FSelectionnees->setGeometry(0, lh, droite, lh);
    FToutes->setGeometry(0, 2 * lh, droite, lh);
    FSelectionnees->setVisible(!FListeCours);
    FVoir->setVisible(FListeCours);
    FVoir->setGeometry(droite - 48, 0, 48, lh);
    // The button for selected rooms is hidden in the course list, so the one for all rooms moves
    // up to its row, and what follows starts one row higher.
    if (FListeCours)
        FToutes->setGeometry(0, lh, droite, lh);
    y += (FListeCours ? 2 : 3) * lh + m;
    FPanelDuree->setVisible(!FListeCours);
    if (!FListeCours) {
        FPanelDuree->setGeometry(x, y, droite, 4 * lh + 8);
        FHebdomadaire->setGeometry(0, 0, droite, lh);
        FQuinzaine->setGeometry(0, lh, droite, lh);
        if (auto* ld = FPanelDuree->findChild<QLabel*>(QStringLiteral("LabelDuree")))
            ld->setGeometry(0, 2 * lh + 2, droite / 2, lh);
        FSaisieDuree->setGeometry(droite / 2, 2 * lh + 2, droite / 2, lh + 2);
        if (auto* lc = FPanelDuree->findChild<QLabel*>(QStringLiteral("LabelCapacite")))
            lc->setGeometry(0, 3 * lh + 6, droite / 2, lh);
        FEffectif->setGeometry(droite / 2, 3 * lh + 6, droite / 2, lh + 2);
        y += 4 * lh + 8 + m;
    }
    FRechercher->setGeometry(x, y, droite, 24);
    y += 24 + m;
    FTitreListe->setGeometry(x, y, droite, lh);
    y += lh;
    // The list and the grid share this bottom edge. They stop above the message when it shows and
    // reach down to the button row otherwise, so the layout must run again after the message
    // appears or goes.
    const int32_t basListe = FInfos->isVisible() ? FInfos->y() - m : bas - m;
    FListe->setGeometry(x, y, droite, std::max(basListe - y, 40));
    // The name column takes what is left beside the capacity column, 42 wide: a right part of 140
    // gives 78. It never falls below 50.
    FListe->Liste()->AffecterLargeurColonneGrille(0, std::max(droite - 42 - 20, 50));
    // The grid takes the left.
    const int32_t haut = farsl::HauteurTitre + m;
    FTitreGrille->setGeometry(m, haut, x - 2 * m, lh);
    FGrille->setGeometry(m, haut + lh, x - 2 * m, std::max(basListe - haut - lh, 60));
}

void TFicheAffRechercheSalleLibre::Entrer()
{
    FActive = true;
    ToutReinitialiser();
    {
        // Without the block, clearing and filling would call SaisieDureeChange at each change of
        // index. That is also why the duration is copied by hand after this part.
        const QSignalBlocker bloque(FSaisieDuree);
        FSaisieDuree->clear();
        const int32_t s = int32_t(farsl::PlacesParJour());
        for (int32_t n = 1; n <= s; ++n)
            FSaisieDuree->addItem(QString::fromStdString(TOutilDuree::NombreDePasEnChaine(n)));
        // Item n - 1 stands for n places, and the default is one hour: with 2 places per hour,
        // index 1 is chosen. The minimum with s keeps the index inside the list when a day is
        // shorter than an hour's places.
        const int32_t uneHeure = std::max(InfosBase().NombrePlacesParHeure, 1);
        FSaisieDuree->setCurrentIndex(std::min(uneHeure, s) - 1);
    }
    FRecherche.Duree = uint32_t(std::max(FSaisieDuree->currentIndex() + 1, 1));
    Actualiser(0);
}

void TFicheAffRechercheSalleLibre::Sortir()
{
    // Lowering FCalcul along with emptying the result makes the next Actualiser size FLibres again
    // and forget the chosen place.
    FLibres.Vider();
    FLibres.Dimensionner(0);
    FCalcul = false;
    FActive = false;
    AfficherMasqueCours(true);
}

uint8_t TFicheAffRechercheSalleLibre::Source() const
{
    // A hidden button keeps its checked state. When the course list hides the button for selected
    // rooms while it is checked, the visibility test makes the search fall back to all rooms.
    if (FSelectionnees->Checked() && FSelectionnees->isVisible())
        return SourceSalles::Selection;
    if (FExtraites->Checked())
        return SourceSalles::Extraites;
    return SourceSalles::Toutes;
}

void TFicheAffRechercheSalleLibre::Actualiser(int32_t)
{
    const uint8_t genre = GenreCourant();
    FListeCours = genre == GenreAffichage::Cours;
    // In the rooms display the figure is the number of rooms selected there, elsewhere the number
    // of extracted rooms.
    const uint32_t extraites = genre == GenreAffichage::Salles ? InfosGenre(GenreAffichage::Salles).Selection.Nombre
                                                              : NombreDeSallesExtraites(true);
    FSelectionnees->SetCaption(TexteTraduit("FicAffRechercheSalleLibreSallesSelectionnees") +
                               QStringLiteral(" (%1)").arg(InfosGenre(GenreAffichage::Salles).Selection.Nombre));
    FExtraites->SetCaption(TexteTraduit("FicAffRechercheSalleLibreSallesExtraites") +
                           QStringLiteral(" (%1)").arg(extraites));
    // One room is taken off the count, in signed arithmetic, so that a count of 0 shows 0 instead
    // of wrapping to a huge number.
    FToutes->SetCaption(TexteTraduit("FicAffRechercheSalleLibreToutesLesSalles") +
                        QStringLiteral(" (%1)").arg(std::max<int64_t>(int64_t(NombreDeSalles()) - 1, 0)));

    // The course given: the only course of the current context, movable, not part of a complex course.
    ContexteCours& contexte = ContexteCoursCourant();
    // Starts again from no course at each refresh. FCoursDonne becomes true only inside the tests
    // below, and then FCours holds a valid number; the rest of the window relies on that pair.
    FCoursDonne = false;
    FCours = 0;
    bool fixeHors = false;
    if (FListeCours && contexte.Cours.Nombre == 1)
        if (TCours* t = TableCoursCourante()) {
            XiPositionGuard garde(t);
            const uint32_t cours = contexte.Cours.Elements[0];
            if (TCours c{}; LireCours(cours, c) && c.Parente == ParenteCours::Simple) {
                const bool place = CoursEstPlace(c);
                // An unplaced course can always be given. A placed one needs state 2 or more, or
                // state 1 with the preference that lets locked courses move; a placed course in
                // state 0 is refused.
                const bool mobile = !place || c.Etat >= 2 ||
                                    (c.Etat == 1 && PreferencesUtilisateur().DeplacerCoursVerrouilles);
                if (mobile) {
                    FCoursDonne = true;
                    FCours = cours;
                    const TypeDomaineHebdomadaire& shown = SemainesCourantes();
                    // The two calls differ by a single argument. If they give different weeks, the
                    // information rule blocks the search even though the course is given.
                    fixeHors = SemainesEffectivesCours(cours, shown, true, false) !=
                               SemainesEffectivesCours(cours, shown, false, false);
                }
            }
        }
    TSituationRechercheSalleLibre s;
    s.ListeCours = FListeCours;
    s.CoursDonne = FCoursDonne;
    s.FixeHorsSemaines = fixeHors;
    s.PeriodeCloturee = PeriodeCloturee();
    s.CoursSelectionnes = InfosGenre(GenreAffichage::Cours).Selection.Nombre;
    s.ContexteAvecCours = contexte.Cours.Nombre > 0;
    const TInformationRechercheSalleLibre info = InformationRechercheSalleLibre(s);
    FInfos->setVisible(info.Cle != nullptr);
    FInfos->setText(info.Cle != nullptr ? TexteTraduit(info.Cle) : QString());
    FRechercher->setEnabled(info.Rechercher);

    FPlacerCreer->SetCaption(TexteTraduit(FCoursDonne ? "FicAffRechercheSalleLibrePlacerLeCours"
                                                      : "FicAffRechercheSalleLibreCreerLeCours"));
    // Consultation changes nothing: nothing to place.
    FPlacerCreer->setVisible(!cadre::ModeConsultation());
    // A given course replaces the context with its own resources and opens its sheet. When a
    // course is to be created instead, one of the two frequency buttons must be checked, and
    // weekly is the fallback.
    if (FCoursDonne) {
        RemplirContexteRessourcesCours(FCours, false, contexte, SemainesCourantes());
        MontrerFicheCours({FCours});
    } else if (!FListeCours && !FHebdomadaire->Checked() && !FQuinzaine->Checked()) {
        FHebdomadaire->SetChecked(true);
    }
    // Runs at the first refresh after entering. Later refreshes skip it, so they keep the search
    // result and the chosen place; FLibres gets one slot per place of the week before the list and
    // the grid read it.
    if (!FCalcul) {
        FLibres.Dimensionner(uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)));
        FPremiereDemi = 1;
        FPlaceChoisie = AucunePlace;
        FPlacerCreer->setEnabled(false);
        FCalcul = true;
    }
    MajMatieres();
    PanelSalleLibrePostResize();
    RemplirListeSalles();
    FGrille->RafraichirGrille();
}

// FMatieres runs parallel to the combo box: item i stands for FMatieres[i], so both are cleared
// and filled together. The subject chosen before is noted first, because clearing loses the index.
void TFicheAffRechercheSalleLibre::MajMatieres()
{
    const uint32_t avant = FMatiere->currentIndex() >= 0 && size_t(FMatiere->currentIndex()) < FMatieres.size()
                               ? FMatieres[size_t(FMatiere->currentIndex())]
                               : 0;
    FMatiere->clear();
    FMatieres.clear();
    const uint32_t sansNom = MatiereSansNom();
    void* table = cadre::Handle(TableMatiere);
    ParcourirMatieres(3, [&] {
        const uint32_t m = XiNumeroCourant(table);
        if (m != sansNom) {
            FMatieres.push_back(m);
            FMatiere->addItem(QString::fromStdString(LibelleMatiereCourante()));
        }
        return 0;
    });
    // The choice follows the subject, not its position: one that moved from item 3 to item 5 is
    // selected at 5. If it has gone, the first item is taken, and -1 when there are no subjects.
    const auto it = std::find(FMatieres.begin(), FMatieres.end(), avant);
    FMatiere->setCurrentIndex(it != FMatieres.end() ? int(it - FMatieres.begin()) : FMatieres.empty() ? -1 : 0);
}

void TFicheAffRechercheSalleLibre::ToutReinitialiser()
{
    // Nothing searched and nothing chosen means nothing to clear, which spares a repaint when a
    // setting changes before the first search.
    if (!FGrilleActive && FPlaceChoisie == AucunePlace)
        return;
    FLibres.Vider();
    for (auto& d : FDiagnosticsDecisifs)
        d.clear();
    // Must come before RemplirListeSalles, which fills the list from the chosen place; with no
    // place it leaves the list empty.
    FPlaceChoisie = AucunePlace;
    FGrilleActive = false;
    FGrille->RafraichirGrille();
    RemplirListeSalles();
    FPlacerCreer->setEnabled(false);
    FListe->Liste()->ViderSelection();
}

void TFicheAffRechercheSalleLibre::SaisieDureeChange()
{
    // Index 0 is one place, and an empty list, whose index is -1, also gives 1, so the duration
    // never reaches 0.
    FRecherche.Duree = uint32_t(std::max(FSaisieDuree->currentIndex() + 1, 1));
    ToutReinitialiser();
}

void TFicheAffRechercheSalleLibre::PanelHebdomadaireClick()
{
    FRecherche.Frequence = 2;
    FPremiereDemi = 1;
    ToutReinitialiser();
}

void TFicheAffRechercheSalleLibre::PanelQuinzaineClick()
{
    FRecherche.Frequence = 0;
    FPremiereDemi = 1;
    ToutReinitialiser();
}

void TFicheAffRechercheSalleLibre::RechercherClick()
{
    // Raised so that ToutReinitialiser does not take its early exit and really clears the last
    // result. That call lowers the flag again, hence the second assignment after the search.
    FGrilleActive = true;
    ToutReinitialiser();
    FPlacerCreer->setEnabled(false);
    FRecherche.Semaines = SemainesCourantes();
    FRecherche.Duree = uint32_t(std::max(FSaisieDuree->currentIndex() + 1, 1));
    // A given course brings its own duration and frequency, whatever the controls hold; they are
    // hidden in this mode. Period 2 gives frequency 2, and periods 0 and 1 give 0.
    if (FCoursDonne)
        if (TCours c{}; LireCours(FCours, c)) {
            FRecherche.Duree = std::max<uint32_t>(c.Duree, 1);
            FRecherche.Frequence = c.Periode == 2 ? 2 : 0;
        }
    std::vector<uint32_t> selection;
    const TListeCardinaux& salles = InfosGenre(GenreAffichage::Salles).Selection;
    for (uint32_t i = 0; i < salles.Nombre; ++i)
        selection.push_back(salles.Elements[i]);
    bool trouve = false;
    FSiteCours = 0;
    for (auto& d : FDiagnosticsDecisifs)
        d.clear();
    ExecuterSousPatience(TraduireCle("WinLibreRechercheEnCours"), [&] {
        trouve = ParcourirSallesRecherchees(Source(), selection, FCoursDonne ? FCours : 0, FRecherche, FLibres);
        if (FCoursDonne)
            CalculerDiagnosticsDuCours();
    });
    // The message now reports the search, replacing whatever Actualiser showed. Its appearing or
    // leaving changes the height of the grid and the list, so the layout follows.
    FInfos->setVisible(!trouve);
    if (!trouve)
        FInfos->setText(TexteTraduit("WinLibreAucunePlaceTrouvee"));
    FGrilleActive = true;
    PanelSalleLibrePostResize();
    RemplirListeSalles();
    FGrille->RafraichirGrille();
}

namespace {

// The kinds that tint a place where the course given would break something.
TypeDiagnostics DiagnosticsTeintants()
{
    // Both ends of each range are included, so kinds 20, 37 to 41 and 44 to 53 do not tint a
    // place.
    TypeDiagnostics types{};
    auto ajouter = [&](int32_t de, int32_t a) {
        for (int32_t k = de; k <= a; ++k)
            types = types | TypeDiagnostics{TypeDiagnostic(k)};
    };
    ajouter(3, 19);
    ajouter(21, 36);
    ajouter(42, 43);
    ajouter(54, 54);
    return types;
}

} // namespace

// Fills one flag per place and per half, and the site of the course. RechercherClick empties the
// flags beforehand, so an early return here leaves them empty and CouleurCellule then paints every
// place as free of diagnostics.
void TFicheAffRechercheSalleLibre::CalculerDiagnosticsDuCours()
{
    TCours k{};
    if (!LireCours(FCours, k))
        return;
    const TypeDomaineHebdomadaire semainesCours = SemainesEffectivesDe(k, FRecherche.Semaines, false, true);
    FSiteCours = SiteDeCours(FCours, FRecherche.Semaines);
    const uint32_t places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    // Read once per search: the paint only looks the answers up.
    if (!EvaluerPlacesCours(ContextePlacement(), FCours, ModeEvaluationCours::Normal, true, semainesCours, {}) ||
        ContextePlacement().Diagnostics == nullptr)
        return;
    const TDiagnostics& d = *ContextePlacement().Diagnostics;
    const TypeDiagnostics teintants = DiagnosticsTeintants();
    const TypeDomaineHebdomadaire* types[2] = {&InfosBase().SemainesQ1, &InfosBase().SemainesQ2};
    // Here halves count from 0, whereas the grid and FLibres count them from 1; CouleurCellule
    // makes the conversion.
    for (uint8_t demi = 0; demi < 2; ++demi) {
        // Every week: the one half drawn stands for all the course's weeks.
        const TypeDomaineHebdomadaire semaines =
            FRecherche.Frequence == 2 ? semainesCours : semainesCours & *types[demi];
        FDiagnosticsDecisifs[demi].assign(places, false);
        for (uint32_t place = 0; place < places; ++place)
            FDiagnosticsDecisifs[demi][place] = !(d.DiagnosticsALaPlace(semaines, place, 0) & teintants).EstVide();
    }
}

std::string TFicheAffRechercheSalleLibre::TexteInformations() const { return FInfos->text().toStdString(); }
// Asks whether the label was hidden explicitly. isVisible() would also answer false while the
// window around it is not shown.
bool TFicheAffRechercheSalleLibre::InformationsVisibles() const { return !FInfos->isHidden(); }

void TFicheAffRechercheSalleLibre::BtnSallesExtraitesClick()
{
    AfficherSallesExtraites();
    Actualiser(0);
}

bool TFicheAffRechercheSalleLibre::SalleAutreSite(uint32_t salle) const
{
    // Without a given course or with a single site there is nothing to compare. Otherwise a room
    // of site 0 counts as elsewhere when the course is on site 2, and two equal sites do not
    // differ.
    if (!FCoursDonne || !EstMultiSite())
        return false;
    const uint32_t site = SiteDeSalle(salle);
    return site != FSiteCours && (site != 0 || FSiteCours != 0);
}

// ---- The grid

bool TFicheAffRechercheSalleLibre::PlaceDansCreneauLibre(uint32_t place, uint8_t demi) const
{
    // Looks for a start with free rooms at most d - 1 places earlier, on the same day. With 8
    // places per day, a duration of 3 and place 9, starts 7 to 9 are tried; 7 belongs to the day
    // before and is skipped. The condition on place avoids an unsigned wrap near the start of the
    // week.
    const uint32_t s = farsl::PlacesParJour(), d = std::max<uint32_t>(FRecherche.Duree, 1);
    for (uint32_t i = place >= d - 1 ? place - (d - 1) : 0; i <= place; ++i)
        if (i / s == place / s && !FLibres.Salles(demi, i).empty())
            return true;
    return false;
}

std::optional<uint32_t> TFicheAffRechercheSalleLibre::CouleurCellule(int32_t colonne, int32_t ligne, uint8_t demi) const
{
    if (!FGrilleActive || colonne < 0 || ligne < 0)
        return std::nullopt;
    const uint32_t s = farsl::PlacesParJour();
    const uint32_t place = uint32_t(ligne) + uint32_t(colonne) * s;
    const bool avecSalles = !FLibres.Salles(demi, place).empty();
    bool choisi = false;
    // A chosen place turns red only when it has rooms in the chosen half. From place 11 with a
    // duration of 2, places 11 and 12 are red; the column test keeps the span on its own day.
    if (FPlaceChoisie != AucunePlace && demi == FDemiChoisie && !FLibres.Salles(demi, FPlaceChoisie).empty())
        choisi = FPlaceChoisie / s == uint32_t(colonne) && place >= FPlaceChoisie &&
                 place < FPlaceChoisie + std::max<uint32_t>(FRecherche.Duree, 1);
    const auto& decisifs = FDiagnosticsDecisifs[demi == 2 ? 1 : 0];
    // The flags are empty when no course is given or its evaluation failed, so the size is tested
    // before the lookup.
    const bool diagnostics = place < decisifs.size() && decisifs[place];
    return CouleurPlaceRechercheSalleLibre(choisi, avecSalles, !avecSalles && PlaceDansCreneauLibre(place, demi),
                                           diagnostics);
}

void TFicheAffRechercheSalleLibre::DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    const uint32_t s = farsl::PlacesParJour();
    const uint32_t place = uint32_t(ligne) + uint32_t(colonne) * s;
    const int32_t demis = Quinzaine() ? 2 : 1;
    for (int32_t n = 1; n <= demis; ++n) {
        const uint8_t demi = uint8_t(n);
        QRect r = rect;
        if (demis == 2) {
            // Splits the cell for alternate weeks. With left 100 and width 40 the middle is 120,
            // giving two halves of 20; under 3 places per hour it moves to 119, giving 19 and 21.
            // The right half starts exactly where the left one ends.
            const int32_t milieu = rect.left() + rect.width() / 2 - (InfosBase().NombrePlacesParHeure < 3 ? 1 : 0);
            r = demi == 1 ? QRect(rect.left(), rect.top(), milieu - rect.left(), rect.height())
                          : QRect(milieu, rect.top(), rect.right() - milieu + 1, rect.height());
        }
        const std::optional<uint32_t> couleur = CouleurCellule(colonne, ligne, demi);
        if (couleur)
            peintre.fillRect(r, QCouleur(TColor(*couleur)));
        const std::vector<uint32_t>& salles = FLibres.Salles(demi, place);
        // The figure appears on places where a free span can start, not on those it merely covers.
        // White on red keeps it readable, and save and restore keep pen and font from reaching the
        // next half.
        if (FGrilleActive && !salles.empty()) {
            QFont f = peintre.font();
            const bool rouge = couleur && *couleur == farsl::Rouge;
            f.setBold(rouge);
            peintre.save();
            peintre.setFont(f);
            peintre.setPen(rouge ? QColor(Qt::white) : QColor(Qt::black));
            peintre.drawText(r, Qt::AlignHCenter | Qt::AlignTop, QString::number(NombreSallesAffichees(salles)));
            peintre.restore();
        }
    }
}

uint8_t TFicheAffRechercheSalleLibre::DemiDuPoint(int32_t x, int32_t colonne) const
{
    if (!Quinzaine())
        return 1;
    // Only the horizontal bounds matter, so row 0 serves for any row. In a cell with left 100 and
    // width 40, x = 119 is half 1 and x = 120 is half 2.
    const QRect r = FGrille->RectangleCellule({colonne, 0});
    return x >= r.left() + r.width() / 2 ? 2 : 1;
}

// The single way the mouse handlers change the choice: both fields are set before the repaint and
// the refill, which read them.
void TFicheAffRechercheSalleLibre::ChoisirSpan(uint32_t place, uint8_t demi)
{
    FPlaceChoisie = place;
    FDemiChoisie = demi;
    FGrille->RafraichirGrille();
    AfficherSallesDeLaPlace();
}

void TFicheAffRechercheSalleLibre::GrilleSallesSurGrilleMouseDown(int32_t x, int32_t colonne, int32_t ligne)
{
    FListe->Liste()->ViderSelection();
    const std::optional<uint32_t> place =
        PlaceChoisieRechercheSalleLibre(colonne, ligne, FRecherche.Duree, farsl::PlacesParJour());
    // A press too near the end of the day gives no place and so empties the list. The drag still
    // starts, so sliding to a valid place picks it without a new press.
    ChoisirSpan(place.value_or(AucunePlace), DemiDuPoint(x, colonne));
    FPlacerCreer->setEnabled(false);
    FGlisse = true;
}

void TFicheAffRechercheSalleLibre::GrilleSallesSurGrilleMouseMove(int32_t x, int32_t colonne, int32_t ligne)
{
    const int32_t s = int32_t(farsl::PlacesParJour());
    // A drag beyond the edge sticks to the nearest day and row instead of losing the choice: with
    // 8 places per day, row 9 becomes 7 before the duration is checked.
    colonne = std::clamp(colonne, 0, std::max(InfosBase().NombrePlacesParSemaine / s - 1, 0));
    ligne = std::clamp(ligne, 0, s - 1);
    const uint8_t demi = DemiDuPoint(x, colonne);
    const uint32_t ici = uint32_t(ligne + colonne * s);
    // Sliding over a place without rooms drops the choice, once, while a plain press there would
    // keep it and show an empty list.
    if (FLibres.Salles(demi, ici).empty()) {
        if (FPlaceChoisie != AucunePlace)
            ChoisirSpan(AucunePlace, FDemiChoisie);
        return;
    }
    const std::optional<uint32_t> place =
        PlaceChoisieRechercheSalleLibre(colonne, ligne, FRecherche.Duree, uint32_t(s));
    // Acts on a real change only. Mouse moves arrive in numbers inside one cell, and each call to
    // ChoisirSpan repaints the grid and refills the list.
    if (place.value_or(AucunePlace) != FPlaceChoisie || demi != FDemiChoisie)
        ChoisirSpan(place.value_or(AucunePlace), demi);
}

// ---- The rooms

void TFicheAffRechercheSalleLibre::AfficherSallesDeLaPlace() { RemplirListeSalles(); }

void TFicheAffRechercheSalleLibre::RemplirListeSalles()
{
    // Takes over the rooms of the chosen half and place, or none. The row count adds the title
    // row, so grid row r shows FSallesLignes[r - 1]; the selection is cleared because old row
    // numbers would point at other rooms.
    FSallesLignes.clear();
    if (FPlaceChoisie != AucunePlace)
        FSallesLignes = FLibres.Salles(FDemiChoisie, FPlaceChoisie);
    FListe->Liste()->ViderSelection();
    FListe->SetRowCount(int32_t(FSallesLignes.size()) + FListe->Liste()->FixedRows());
    FListe->Liste()->Invalidate();
}

void TFicheAffRechercheSalleLibre::RechercheListeSallesSurSelection()
{
    TVokStringList* l = FListe->Liste();
    std::vector<uint32_t> selection;
    // Selected rows are numbered from 1 and their values include the title row, hence the - 1.
    // They are copied first because deselecting rows below changes that numbering.
    for (int32_t i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        selection.push_back(l->LigneSelectionnee(i) - 1);
    // The listed rooms serve both as the rooms of the rows and as the source of the group quotas.
    const std::vector<uint32_t> gardees =
        SelectionSallesCoherente(FSallesLignes, selection, FLigneEnSelection - l->FixedRows(), FSallesLignes);
    for (uint32_t ligne : selection)
        if (!std::binary_search(gardees.begin(), gardees.end(), ligne))
            l->DeselectionnerLigne(ligne + 1);
    l->Invalidate();
    FPlacerCreer->setEnabled(l->NombreLignesSelectionnees() > 0 && !cadre::ModeConsultation());
}

// ---- Placing or creating

void TFicheAffRechercheSalleLibre::PlacerCreerLeCoursClick()
{
    // Checked again here, so the handler changes nothing in consultation or without a place, even
    // if it is called without the button.
    if (FPlaceChoisie == AucunePlace || cadre::ModeConsultation())
        return;
    FPremiereDemi = FDemiChoisie;
    const TypeDomaineHebdomadaire semaines = SemainesCourantes();
    TCours* t = TableCoursCourante();
    if (t == nullptr)
        return;
    // Asks when the active weeks would change the course only in part and confirmations are on.
    // Any answer but yes leaves before anything has been written.
    if (FCoursDonne && XiLireArticle(t, FCours) && ModificationPartielleCours(semaines)) {
        const char* cle = EstSemainesAnneeEntiere(semaines)
                              ? "FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodesNonCloturees"
                              : "FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodeActive";
        if (PreferencesUtilisateur().AfficherConfirmations &&
            AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
            return;
    }
    std::vector<uint32_t> salles;
    TVokStringList* l = FListe->Liste();
    for (int32_t i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        if (const uint32_t ligne = l->LigneSelectionnee(i) - 1; ligne < FSallesLignes.size())
            salles.push_back(FSallesLignes[ligne]);

    // A preference outside 1 to 3 is replaced by 3.
    uint8_t etat = PreferencesUtilisateur().EtatCoursPosesALaMain;
    if (etat < 1 || etat > 3)
        etat = 3;
    TContexteCreationCours contexte;
    contexte.Duree = std::max<uint32_t>(FRecherche.Duree, 1);
    contexte.Frequence = FRecherche.Frequence;
    contexte.ChoixSemaine = 3;
    uint32_t cours = 0;
    TypeDomaineHebdomadaire semainesCours = semaines;
    if (FCoursDonne) {
        if (!XiLireArticle(t, FCours))
            return;
        cours = FCours;
        semainesCours = SemainesEffectivesCours(cours, semaines, false, true);
        // The former place is written before the course is lifted. The course's state is also read
        // first, so placing never raises it: preference 3 and state 1 give 1. The place passed is
        // the number of places in the week, one past the last valid index, so it names no real
        // place.
        if (CoursEstPlace(*t)) {
            t->AnciennePlace = t->Place;
            XiModifier(t);
            etat = std::min(etat, t->Etat);
            PlacerCours(cours, 4, false, uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)), t->Periode,
                               semainesCours, true);
        }
        for (uint32_t salle : salles)
            contexte.Elements.push_back({5, salle, 1, 0});
        // Makes the course current again after PlacerCours, since AppliquerRessourcesContexte
        // receives no course number. The context holds only the rooms here, as elements of kind 5.
        XiLireArticle(t, cours);
        AppliquerRessourcesContexte(contexte, semainesCours);
    } else {
        // Without a subject nothing is created, and the return comes before any write. The subject
        // goes in as kind 0, ahead of the rooms.
        const int32_t item = FMatiere->currentIndex();
        if (item < 0 || size_t(item) >= FMatieres.size())
            return;
        contexte.Elements.push_back({0, FMatieres[size_t(item)], 1, 0});
        for (uint32_t salle : salles)
            contexte.Elements.push_back({5, salle, 1, 0});
        // Takes the first calendar, in rank order, that contains the chosen period, and stays 0
        // when none does.
        uint32_t calendrier = 0;
        for (uint32_t rang = 1; calendrier == 0 && rang <= NombreCalendriers(); ++rang)
            if (const uint32_t k = CalendrierDuRang(rang); k != 0 && PeriodeDansCalendrier(PeriodeChoisie(), k))
                calendrier = k;
        // On a result of 1 the new course is the current record, from which its number is read.
        // Otherwise cours stays 0 and the placing below is skipped.
        if (CreerCoursDepuisContexte(contexte, semaines, calendrier) == 1)
            cours = XiNumeroCourant(t);
    }
    // Marks as extracted the root group of each chosen room, or the room itself when it has none,
    // so that the room list can show it afterwards.
    for (uint32_t salle : salles)
        if (XiLireArticle(cadre::Handle(TableSalle), GroupeDeSallesRacine(salle) != 0 ? GroupeDeSallesRacine(salle) : salle))
            FixerEstExtraiteSalleCourante(true);
    if (cours != 0 && XiLireArticle(t, cours)) {
        // Turns the half into a week code: 2 for every week, otherwise half 1 gives 0 and half 2
        // gives 1.
        const uint8_t semaine = FRecherche.Frequence == 2 ? 2 : uint8_t(FDemiChoisie - 1);
        PlacerCours(cours, etat, false, FPlaceChoisie, semaine, SemainesEffectivesCours(cours, semaines, false, true),
                           true);
        // Read again because placing changed the course; the context is then rebuilt from its new
        // state.
        XiLireArticle(t, cours);
        RemplirContexteCoursCourant(false, true, ContexteCoursCourant(), semaines);
    }
    RestaurerSelectionCours(cours != 0 ? std::vector<uint32_t>{cours} : std::vector<uint32_t>{},
                            &ContexteCoursCourant());
    MarquerBaseModifiee();
    AfficherApresPlacement(salles.empty() ? 0 : salles.front());
}

// From the course list, goes back to the courses. Otherwise refreshes the lists, selects the first
// chosen room (0 means none) and opens the rooms display last, so that it appears with the room
// already selected.
void TFicheAffRechercheSalleLibre::AfficherApresPlacement(uint32_t salle)
{
    const auto& afficher = CrochetsDeRechercheSalleLibre().AfficherAffichage;
    if (FListeCours) {
        if (afficher)
            afficher("VOK", "COURS", "VOK");
        return;
    }
    // The list first takes in the rooms the creation extracted: a room it does not show cannot be selected.
    ActualiserAffichages(true, false, false, 0);
    if (salle != 0)
        SelectionnerRessourceDansListe(GenreRessource::Salle, salle);
    if (afficher)
        afficher("VOK", "SALLE", "VOK");
}

// Registers the display under its class name with a function that builds it, so a window is
// created only when it is asked for.
void InscrireFicheAffRechercheSalleLibre()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDeRechercheSalleLibre);
    InscrireClasseAffichage("TFicheAffRechercheSalleLibre",
                            [] { return std::make_unique<TFicheAffRechercheSalleLibre>(); });
}
