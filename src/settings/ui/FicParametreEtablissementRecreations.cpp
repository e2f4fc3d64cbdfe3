/*
 * Places a morning and an afternoon break on a grid of the week and stores each in the base's
 * record as a one-byte place with an on/off flag. Code shared by the two breaks takes a rank t, 1
 * for the morning and 2 for the afternoon. A click on a box goes through AfficherRecreations,
 * which settles flags and places, then RemplirCombosRecreations, whose lists keep the morning
 * break before the afternoon one. A drag moves only a ghost until its release stores the place.
 * The last function registers this page and two neighbouring ones, with a step run after loading.
 */
#include "settings/ui/FicParametreEtablissementRecreations.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/ApresChargement.h"
#include "datafile/OuvertureBase.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/BarreGlissante.h"
#include "settings/ui/FicParametreEtablissementDemiPension.h"
#include "settings/ui/FicParametreEtablissementMiJournee.h"
#include "settings/ui/GroupesParametres.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <initializer_list>

// Indexed by t, so entry 0 stays unused. The entries are 0 until CalculerPlacesDefaut has run,
// which must therefore come before NormaliserRecreation falls back on them.
std::array<int32_t, 3> PlaceDefautRecreation{};

namespace pagerecreations {

constexpr int32_t HauteurBarreRecreation = 6;
constexpr int32_t LargeurMarqueMiJournee = 15;

// Returns a reference, so callers write the stored byte through it. A t other than 1 means the
// afternoon.
uint8_t& PlaceDe(TypeInfosBase& infos, int32_t t)
{
    return t == 1 ? infos.PlaceRecreationMatin : infos.PlaceRecreationApresMidi;
}

bool& ActiveDe(TypeInfosBase& infos, int32_t t)
{
    return t == 1 ? infos.RecreationMatin : infos.RecreationApresMidi;
}

QString TexteDebut(int32_t place)
{
    return QString::fromStdString(TexteHoraire(GenreHoraireDebut, place));
}

// Takes the middle of each half-day, rounded down: with a midday break from 8 to 10 in a day of 18
// places, the morning default is 8 / 2 = 4 and the afternoon one 10 + 8 / 2 = 14.
void CalculerPlacesDefaut()
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t m = int32_t(infos.MiJournee.DebutMiJournee);
    const int32_t a = int32_t(infos.MiJournee.DebutApresMidi);
    PlaceDefautRecreation[1] = m / 2;
    PlaceDefautRecreation[2] = a + (infos.NombrePlacesParJour - a) / 2;
}

} // namespace pagerecreations

using namespace pagerecreations;

// One break on is enough to set bit 0 of the column's flags; it is cleared when both are off. The
// other bits are kept: 6 becomes 7, and 7 becomes 6. Nothing is done unless both access functions
// are installed.
void AppliquerColonneRecreations()
{
    const TypeInfosBase& infos = InfosBase();
    const bool offerte = infos.RecreationMatin || infos.RecreationApresMidi;
    const AccesColonnesCours& colonnes = CrochetsDApresChargement().Colonnes;
    if (!colonnes.Chercher || !colonnes.Ecrire)
        return;
    for (int32_t genre = 0; genre <= 1; ++genre) {
        TDefinitionColonneCours* definition = colonnes.Chercher(genre, "ColCoursInterclasse");
        if (definition == nullptr)
            continue;
        // The change is made on a copy and handed to Ecrire, so the definition that was found is
        // not altered directly.
        TDefinitionColonneCours nouvelle = *definition;
        nouvelle.Drapeau = offerte ? (nouvelle.Drapeau | 1) : (nouvelle.Drapeau & ~1);
        colonnes.Ecrire(genre, "ColCoursInterclasse", nouvelle);
    }
}

TFicheParametreEtablissementRecreations::TFicheParametreEtablissementRecreations(QWidget* owner)
    : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FicheParametreEtablissementRecreations"));
    resize(744, 470);
    VokPanel5 = new QLabel(this);
    QFont titre(QStringLiteral("Arial"));
    titre.setPointSize(8);
    titre.setBold(true);
    VokPanel5->setFont(titre);
    VokPanel5->move(10, 4);
    VokPanel4 = new TVokPanel(this);
    VokPanel4->SetBevelOuter(TBevelCut::bvNone);
    VokPanel4->setGeometry(10, 24, 460, 420);
    GrilleInterclasse = new TQxCustomGrille(VokPanel4);
    GrilleInterclasse->setObjectName(QStringLiteral("GrilleInterclasse"));
    GrilleInterclasse->setGeometry(0, 0, 460, 400);
    GrilleInterclasse->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle direction,
                                                           TCoordonneeGrille cellule) {
        return direction == ds_Horizontale ? StyleLigneGrilleHoraire(*GrilleInterclasse, cellule)
                                           : TSeparateurGrille::ssPlein;
    };

    PanelActiverMatin = new TVokPanel(this);
    PanelActiverMatin->SetBevelOuter(TBevelCut::bvNone);
    PanelActiverMatin->setGeometry(480, 40, 236, 30);
    BtnInterclasseMatin = new TQxSkinCheckBox(PanelActiverMatin);
    BtnInterclasseMatin->setObjectName(QStringLiteral("BtnInterclasseMatin"));
    BtnInterclasseMatin->move(4, 6);
    ComboBoxInterclasseMatin = new TQxbsSkinComboBox(PanelActiverMatin);
    ComboBoxInterclasseMatin->setObjectName(QStringLiteral("ComboBoxInterclasseMatin"));
    ComboBoxInterclasseMatin->hide();
    PanelActiverApresMidi = new TVokPanel(this);
    PanelActiverApresMidi->SetBevelOuter(TBevelCut::bvNone);
    PanelActiverApresMidi->setGeometry(480, 80, 236, 30);
    BtnInterclasseApresMidi = new TQxSkinCheckBox(PanelActiverApresMidi);
    BtnInterclasseApresMidi->setObjectName(QStringLiteral("BtnInterclasseApresMidi"));
    BtnInterclasseApresMidi->move(4, 6);
    ComboBoxInterclasseApresMidi = new TQxbsSkinComboBox(PanelActiverApresMidi);
    ComboBoxInterclasseApresMidi->setObjectName(QStringLiteral("ComboBoxInterclasseApresMidi"));
    ComboBoxInterclasseApresMidi->hide();

    QWidget* zone = GrilleInterclasse->ZoneDessin();
    for (auto* marque : {&PanelICDP1, &PanelICDP11, &PanelICDP2, &PanelICDP22}) {
        *marque = new TVokPanel(zone);
        (*marque)->SetBevelOuter(TBevelCut::bvNone);
    }
    BarreICMatin = new TBarreGlissante(zone);
    BarreICMatin->setObjectName(QStringLiteral("BarreICMatin"));
    BarreICApresMidi = new TBarreGlissante(zone);
    BarreICApresMidi->setObjectName(QStringLiteral("BarreICApresMidi"));
    // The handlers capture t and barre by value, so each keeps its own rank and bar after the loop
    // has ended. As the event's position is relative to the bar, the bar's y is added to get a
    // height in the drawing area.
    for (int32_t t = 1; t <= 2; ++t) {
        TBarreGlissante* barre = Barre(t);
        barre->SetColor(clYellow);
        barre->setCursor(Qt::SizeVerCursor);
        barre->hide();
        barre->OnMouseDown = [this, t, barre](QMouseEvent* e) {
            PanelBarreInterClasseMouseDown(t, e->button(), LigneAuPoint(barre->y() + int32_t(e->position().y())));
        };
        barre->OnMouseMove = [this, t, barre](QMouseEvent* e) {
            PanelBarreInterClasseMouseMove(t, LigneAuPoint(barre->y() + int32_t(e->position().y())));
        };
        barre->OnMouseUp = [this, t](QMouseEvent*) { PanelBarreInterClasseMouseUp(t); };
    }
    BtnInterclasseMatin->OnClick = [this](QObject*) { BtnInterclasseClick(1); };
    BtnInterclasseApresMidi->OnClick = [this](QObject*) { BtnInterclasseClick(2); };
    connect(ComboBoxInterclasseMatin, &QComboBox::currentIndexChanged, this, [this] {
        if (!FRemplissage)
            ComboBoxInterClasseChange(1);
    });
    connect(ComboBoxInterclasseApresMidi, &QComboBox::currentIndexChanged, this, [this] {
        if (!FRemplissage)
            ComboBoxInterClasseChange(2);
    });

    // FormCreate.
    ConstruireGrille();
    const int32_t largeur = zone->width();
    PanelICDP1->move(1, 0);
    PanelICDP2->move(1, 0);
    PanelICDP11->move(largeur - 18, 0);
    PanelICDP22->move(largeur - 18, 0);
    for (TVokPanel* marque : {PanelICDP1, PanelICDP11, PanelICDP2, PanelICDP22})
        marque->resize(LargeurMarqueMiJournee, 5);
    // The bars start at 16, where the left marks of the midday break end (1 + 15), so those marks
    // stay uncovered.
    for (TBarreGlissante* barre : {BarreICMatin, BarreICApresMidi})
        barre->setGeometry(16, 0, std::max(largeur - 33, 1), HauteurBarreRecreation);
    // The defaults come first, so that a break shown on takes them.
    CalculerPlacesDefaut();
    AfficherRecreations();
    // The lists are still empty while AfficherRecreations runs, so it can select nothing; this
    // call fills them and selects the stored places.
    PlacerMiJournee();
    GrilleInterclasse->SetTitreLignesTransparent(true);
    GrilleInterclasse->SetTitreColonnesTransparent(false);
    const bool consultation = ::ModeConsultation();
    if (consultation) {
        GrilleInterclasse->setEnabled(false);
        BarreICMatin->setEnabled(false);
        BarreICApresMidi->setEnabled(false);
    }
    VokPanel5->setText(TexteTraduit("WinEtatGestionInterclasses"));
    VokPanel5->adjustSize();
    BtnInterclasseMatin->SetCaption(TexteTraduit("FicParametreEtablissementRecreationsRecreMatin"));
    BtnInterclasseApresMidi->SetCaption(TexteTraduit("FicParametreEtablissementRecreationsRecreApresMidi"));
    if (consultation)
        for (QWidget* controle : std::initializer_list<QWidget*>{BtnInterclasseMatin, BtnInterclasseApresMidi,
                                                                 ComboBoxInterclasseMatin, ComboBoxInterclasseApresMidi})
            controle->setEnabled(false);
    // Both lists start at the same x, 10 pixels after the wider of the two boxes, so this is
    // measured once the captions are set.
    const int32_t gauche = std::max(BtnInterclasseMatin->x() + BtnInterclasseMatin->width(),
                                    BtnInterclasseApresMidi->x() + BtnInterclasseApresMidi->width()) + 10;
    ComboBoxInterclasseMatin->setGeometry(gauche, 4, 70, 20);
    ComboBoxInterclasseApresMidi->setGeometry(gauche, 4, 70, 20);
    // Showing the page changes nothing: the base is not marked modified for it.
    RafraichirApresModificationDP(false, false);
}

TFicheParametreEtablissementRecreations::~TFicheParametreEtablissementRecreations()
{
    Fantome.reset();
    LibererLibellesHeures();
}

// Deleting a label removes it from its Qt parent too, and emptying the list lets ConstruireGrille
// and the destructor both call this without a double deletion.
void TFicheParametreEtablissementRecreations::LibererLibellesHeures()
{
    for (QLabel* label : LibellesHeures)
        delete label;
    LibellesHeures.clear();
}

void TFicheParametreEtablissementRecreations::ConstruireGrille()
{
    LibererLibellesHeures();
    const TypeInfosBase& infos = InfosBase();
    ConfigurerGrilleHoraire(*GrilleInterclasse, 0);
    GrilleInterclasse->SetRowCount(std::max(infos.NombrePlacesParJour, 0));
    GrilleInterclasse->SetColCount(std::max(infos.NombreJours, 0));
    GrilleInterclasse->SetCellulesParLigne(std::max(infos.NombrePlacesParHeure, 1));
    const int32_t lignes = GrilleInterclasse->RowCount();
    const int32_t hauteur = GrilleInterclasse->height();
    // In a grid 400 pixels high, 40 rows get 10 pixels each and are all in view; 48 would get 8,
    // so 40 of them are in view.
    GrilleInterclasse->SetVisibleRow(lignes > 0 && hauteur / lignes >= 10 ? lignes : std::max(hauteur / 10, 1));
    GrilleInterclasse->SetVisibleCol(GrilleInterclasse->ColCount());
    GrilleInterclasse->MettreEnPage();
    // The labels take their height from the laid-out rows, hence their place after MettreEnPage.
    // Each stands on the first place of its hour: with 4 places an hour, h = 2 is on row 8.
    if (infos.AvecSequences) {
        const int32_t parHeure = std::max(infos.NombrePlacesParHeure, 1);
        for (int32_t h = 0; h < infos.NombreHeuresParJour; ++h) {
            auto* label = new QLabel(TexteDebut(h * parHeure), GrilleInterclasse->ZoneDessin());
            QFont police(QStringLiteral("Arial"));
            police.setPixelSize(12);
            label->setFont(police);
            label->setStyleSheet(QStringLiteral("background: transparent;"));
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->adjustSize();
            label->move(0, HautLigne(h * parHeure));
            label->show();
            LibellesHeures.push_back(label);
        }
    }
}

// A break may stand at the place after the last row, the end of the day: with 18 rows, place 18
// gives the bottom edge of row 17. An empty grid gives 0.
int32_t TFicheParametreEtablissementRecreations::HautLigne(int32_t place) const
{
    const int32_t lignes = GrilleInterclasse->RowCount();
    if (lignes <= 0)
        return 0;
    if (place < lignes)
        return GrilleInterclasse->RectangleCellule({0, std::max(place, 0)}).y();
    const QRect derniere = GrilleInterclasse->RectangleCellule({0, lignes - 1});
    return derniere.y() + derniere.height();
}

// The row stays between 0 and the last one when the pointer leaves the grid during a drag; for an
// empty grid both bounds are 0.
int32_t TFicheParametreEtablissementRecreations::LigneAuPoint(int32_t y) const
{
    const int32_t lignes = GrilleInterclasse->RowCount();
    return std::clamp(GrilleInterclasse->CelluleDuPoint(1, y).Ligne, 0, std::max(lignes - 1, 0));
}

// The marks and the default places follow the midday break, so this has to run again when that
// break moves. The lists are emptied first because RemplirCombosRecreations refills only those of
// breaks that are on; the list of a break that is off stays empty.
void TFicheParametreEtablissementRecreations::PlacerMiJournee()
{
    FRemplissage = true;
    ComboBoxInterclasseMatin->Vider();
    ComboBoxInterclasseApresMidi->Vider();
    FRemplissage = false;
    const TypeMiJournee& bloc = InfosBase().MiJournee;
    const TColor couleur = TColor(CouleurTraitMiJournee());
    for (TVokPanel* marque : {PanelICDP1, PanelICDP11})
        marque->move(marque->x(), HautLigne(int32_t(bloc.DebutMiJournee)) - 2);
    for (TVokPanel* marque : {PanelICDP2, PanelICDP22})
        marque->move(marque->x(), HautLigne(int32_t(bloc.DebutApresMidi)) - 2);
    for (TVokPanel* marque : {PanelICDP1, PanelICDP11, PanelICDP2, PanelICDP22}) {
        marque->SetColor(couleur);
        marque->show();
        marque->raise();
    }
    CalculerPlacesDefaut();
    RemplirCombosRecreations();
}

// Brings the place back into the day and keeps the morning break before the afternoon one. The
// break being shown gives way: with the morning at 12 and the afternoon at 10, t = 1 moves the
// morning to 9, and t = 2 moves the afternoon to 13. Place n, the end of the day, is allowed;
// beyond it the default is taken.
void TFicheParametreEtablissementRecreations::NormaliserRecreation(int32_t t)
{
    TypeInfosBase& infos = InfosBase();
    const int32_t n = infos.NombrePlacesParJour;
    uint8_t& m = infos.PlaceRecreationMatin;
    uint8_t& a = infos.PlaceRecreationApresMidi;
    uint8_t& place = PlaceDe(infos, t);
    if (int32_t(place) > n) {
        place = uint8_t(std::clamp(PlaceDefautRecreation[size_t(t)], 0, 255));
        return;
    }
    // The order of the two breaks matters only while the other one is on.
    if (t == 1 && infos.RecreationApresMidi && m >= a) {
        // The morning cannot go below place 0, so here both breaks are set, to 0 and 1.
        if (a == 0) {
            m = 0;
            a = 1;
        } else {
            m = uint8_t(a - 1);
        }
    } else if (t == 2 && infos.RecreationMatin && m >= a) {
        // The afternoon cannot go past the end of the day: with 18 places and the morning at 18,
        // the morning steps back to 17 and the afternoon takes 18.
        if (int32_t(m) == n) {
            m = uint8_t(n - 1);
            a = uint8_t(n);
        } else {
            a = uint8_t(m + 1);
        }
    }
}

// The flag is a reference into the base, so a half-day that is too short switches off the stored
// break and not just its display. With 18 places, an afternoon starting at 16 has two places left
// and loses its break. For a break that is on, the place is normalised before the list and the bar
// are set from it.
void TFicheParametreEtablissementRecreations::AfficherRecreation(int32_t t)
{
    TypeInfosBase& infos = InfosBase();
    TQxSkinCheckBox* bouton = t == 1 ? BtnInterclasseMatin : BtnInterclasseApresMidi;
    TQxbsSkinComboBox* combo = t == 1 ? ComboBoxInterclasseMatin : ComboBoxInterclasseApresMidi;
    bool& active = ActiveDe(infos, t);
    // A morning or an afternoon of at most two places has no room for a break.
    if (t == 1 && infos.MiJournee.DebutMiJournee <= 2)
        active = false;
    if (t == 2 && int32_t(infos.MiJournee.DebutApresMidi) >= infos.NombrePlacesParJour - 2)
        active = false;
    if (!active) {
        bouton->CocherSansNotification(false);
        combo->hide();
        Barre(t)->hide();
        return;
    }
    bouton->CocherSansNotification(true);
    NormaliserRecreation(t);
    const int32_t place = PlaceDe(infos, t);
    FRemplissage = true;
    // The search goes by text because the afternoon list does not always begin at place 0. An hour
    // that is not in the list leaves nothing selected until RemplirCombosRecreations runs.
    combo->setCurrentIndex(IndiceDansCombo(*combo, TexteDebut(place)));
    FRemplissage = false;
    combo->show();
    Barre(t)->move(Barre(t)->x(), HautLigne(place) - 2);
    Barre(t)->show();
    Barre(t)->raise();
}

// The morning comes first because the afternoon's order test reads the morning flag, which may
// have just been switched off. The column comes last, once both flags are settled.
void TFicheParametreEtablissementRecreations::AfficherRecreations()
{
    AfficherRecreation(1);
    AfficherRecreation(2);
    AppliquerColonneRecreations();
}

// Each list is bounded by the other break while that one is on, so no entry can put them out of
// order. With 18 places and breaks at 4 and 14, the morning list covers 0 to 13 with index 4
// selected, the afternoon list 5 to 18 with index 9. Place n is included, as a break may stand at
// the end of the day.
void TFicheParametreEtablissementRecreations::RemplirCombosRecreations()
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t n = infos.NombrePlacesParJour;
    const int32_t m = infos.PlaceRecreationMatin;
    const int32_t a = infos.PlaceRecreationApresMidi;
    // Clearing, adding and selecting can each change the current index; without the flag,
    // ComboBoxInterClasseChange would store places from a half-built list.
    FRemplissage = true;
    if (infos.RecreationMatin) {
        ComboBoxInterclasseMatin->Vider();
        const int32_t fin = infos.RecreationApresMidi ? a - 1 : n;
        for (int32_t p = 0; p <= fin; ++p)
            ComboBoxInterclasseMatin->addItem(TexteDebut(p));
        ComboBoxInterclasseMatin->setCurrentIndex(IndiceDansCombo(*ComboBoxInterclasseMatin, TexteDebut(m)));
    }
    if (infos.RecreationApresMidi) {
        ComboBoxInterclasseApresMidi->Vider();
        for (int32_t p = infos.RecreationMatin ? m + 1 : 0; p <= n; ++p)
            ComboBoxInterclasseApresMidi->addItem(TexteDebut(p));
        ComboBoxInterclasseApresMidi->setCurrentIndex(IndiceDansCombo(*ComboBoxInterclasseApresMidi, TexteDebut(a)));
    }
    FRemplissage = false;
}

// Gives the first entry with exactly this text, or -1, which QComboBox takes as no selection.
int32_t TFicheParametreEtablissementRecreations::IndiceDansCombo(const TQxbsSkinComboBox& combo, const QString& texte)
{
    for (int32_t i = 0; i < combo.count(); ++i)
        if (combo.itemText(i) == texte)
            return i;
    return -1;
}

void TFicheParametreEtablissementRecreations::BtnInterclasseClick(int32_t t)
{
    if (::ModeConsultation())
        return;
    TQxSkinCheckBox* bouton = t == 1 ? BtnInterclasseMatin : BtnInterclasseApresMidi;
    ActiveDe(InfosBase(), t) = bouton->Checked();
    // This comes before the lists because it may refuse the break and untick the box, or correct
    // its place. The lists are then rebuilt together, since switching one break on or off changes
    // the range offered for the other.
    AfficherRecreations();
    RemplirCombosRecreations();
    MarquerBaseModifiee();
}

void TFicheParametreEtablissementRecreations::ComboBoxInterClasseChange(int32_t t)
{
    TQxbsSkinComboBox* combo = t == 1 ? ComboBoxInterclasseMatin : ComboBoxInterclasseApresMidi;
    const int32_t indice = combo->currentIndex();
    if (indice < 0)
        return;
    TypeInfosBase& infos = InfosBase();
    // The morning list starts at place 0, so its index is the place. With the morning break on at
    // 4, index 9 of the afternoon list is 9 + 4 + 1 = 14.
    int32_t place = indice;
    // The afternoon's list starts after the morning break.
    if (t == 2 && infos.RecreationMatin)
        place += infos.PlaceRecreationMatin + 1;
    PlaceDe(infos, t) = uint8_t(std::clamp(place, 0, 255));
    // The other list's range depends on the place just stored: moving the morning from 4 to 6
    // makes the afternoon list start at 7.
    RemplirCombosRecreations();
    Barre(t)->move(Barre(t)->x(), HautLigne(place) - 2);
    MarquerBaseModifiee();
}

void TFicheParametreEtablissementRecreations::DessinerFantome(int32_t place)
{
    if (Fantome == nullptr || EnDeplacement == false)
        return;
    const TBarreGlissante* barre = Barre(FTiree);
    // The ghost is 15 pixels shorter than the bar at each end and 3 taller above and below: a bar
    // 6 high has a ghost 12 high, centred on the same line.
    Fantome->setGeometry(barre->x() + 15, HautLigne(place) - 2 - 3, std::max(barre->width() - 30, 1),
                         barre->height() + 6);
    Fantome->show();
    Fantome->raise();
}

void TFicheParametreEtablissementRecreations::PanelBarreInterClasseMouseDown(int32_t t, Qt::MouseButton bouton,
                                                                          int32_t ligne)
{
    if (bouton != Qt::LeftButton || ::ModeConsultation())
        return;
    const int32_t place = PlaceDe(InfosBase(), t);
    // The drag state is set before DessinerFantome, which draws nothing unless a drag is on and
    // finds its bar through FTiree.
    EnDeplacement = true;
    FTiree = t;
    // The offset keeps the bar from jumping when seized: for place 4, a press on the part above
    // the line falls on row 3 and gives -1, which every later move takes into account.
    PlaceDepart = ligne - place;
    PlaceCible = place;
    Fantome = std::make_unique<TFantomeBarre>(GrilleInterclasse->ZoneDessin(), clLime);
    DessinerFantome(place);
}

void TFicheParametreEtablissementRecreations::PanelBarreInterClasseMouseMove(int32_t t, int32_t ligne)
{
    if (!EnDeplacement || t != FTiree)
        return;
    const TypeInfosBase& infos = InfosBase();
    int32_t bas = 0;
    int32_t haut = 0;
    // Clamped rather than refused: the morning break stays before the afternoon one.
    if (t == 1) {
        haut = infos.RecreationApresMidi ? infos.PlaceRecreationApresMidi - 1 : infos.NombrePlacesParJour;
    } else {
        bas = infos.RecreationMatin ? infos.PlaceRecreationMatin + 1 : 0;
        haut = GrilleInterclasse->RowCount();
    }
    // With breaks at 4 and 14 in 18 rows, the morning is held within 0 to 13 and the afternoon
    // within 5 to 18, so a pointer that goes too far leaves the ghost at the limit. An afternoon
    // break at place 0 gives haut = -1; the max raises it to bas, because std::clamp needs its
    // bounds in order.
    const int32_t cible = std::clamp(ligne - PlaceDepart, bas, std::max(haut, bas));
    if (cible == PlaceCible)
        return;
    PlaceCible = cible;
    GrilleInterclasse->RendreCelluleVisible({0, std::min(cible, GrilleInterclasse->RowCount() - 1)});
    DessinerFantome(cible);
}

// The dragged place reaches the base only here. A release on the starting place leaves the lists
// and the modified mark alone, but the bar is still put back on its line and raised. Clearing
// EnDeplacement is enough to end the drag, as FTiree is not read without it.
void TFicheParametreEtablissementRecreations::PanelBarreInterClasseMouseUp(int32_t t)
{
    if (!EnDeplacement || t != FTiree)
        return;
    EnDeplacement = false;
    Fantome.reset();
    TypeInfosBase& infos = InfosBase();
    uint8_t& place = PlaceDe(infos, t);
    if (PlaceCible != int32_t(place)) {
        place = uint8_t(std::clamp(PlaceCible, 0, 255));
        RemplirCombosRecreations();
        GrilleInterclasse->RafraichirGrille();
        MarquerBaseModifiee();
    }
    Barre(t)->move(Barre(t)->x(), HautLigne(place) - 2);
    Barre(t)->raise();
}

// Pages are registered under the class names written here, so a name must be the same wherever its
// page is requested. Each creator calls Initialiser only once the page is fully constructed.
void InscrirePagesDemiPensionEtPauses()
{
    InscrireClassePageParametre("TFicheParametreEtablissementDemiPension", [](QWidget* proprietaire) -> QWidget* {
        auto* page = new TFicheParametreEtablissementDemiPension(proprietaire);
        page->Initialiser();
        return page;
    });
    InscrireClassePageParametre("TFicheParametreEtablissementMiJournee", [](QWidget* proprietaire) -> QWidget* {
        auto* page = new TFicheParametreEtablissementMiJournee(proprietaire);
        page->Initialiser();
        return page;
    });
    InscrireClassePageParametre("TFicheParametreEtablissementRecreations", [](QWidget* proprietaire) -> QWidget* {
        auto* page = new TFicheParametreEtablissementRecreations(proprietaire);
        page->Initialiser();
        return page;
    });
    // Sets the column from the flags of the base just loaded, so that it is right even if the page
    // of the breaks is not opened.
    InscrireEtapeApresChargement(EtapeApresChargement::ColonneInterclasse, [] {
        AppliquerColonneRecreations();
        return false;
    });
}
