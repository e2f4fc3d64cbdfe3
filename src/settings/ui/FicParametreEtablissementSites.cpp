/*
 * Edits the settings for a school spread over several sites: whether sites are managed, which
 * travels between them exist and how long they last, how often teachers and classes may change
 * site, and at which pauses. The page holds no copy of these settings: a handler writes to
 * InfosBase().ParametresSites or to the travels, then calls Modifie, which marks the base and
 * rereads the whole page through Actualiser. While FRemplissage is set, the check box, radio
 * button, combo and pause handlers return at once, so filling the controls is not taken for input.
 * The travel rows come from a list rebuilt at each refresh, which painting and clicks both read by
 * row number.
 */
#include "settings/ui/FicParametreEtablissementSites.h"

#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"
#include "settings/Trajets.h"
#include "settings/ui/FicSaisieParametresEnListe.h"
#include "settings/ui/GroupesParametres.h"
#include "settings/ui/ServicesListesParametres.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <type_traits>

namespace fic_parametre_etablissement_sites {

// Shared by the sites list and the travels list, which stand side by side and must stay the same
// height.
constexpr int32_t HauteurListes = 160;

// The site of a travel row's name; the default site for a name no site has any more.
uint32_t SiteDeNom(const std::string& nom)
{
    // Walks the sites in name order and compares whole names, so the first match wins if two sites
    // bear the same name.
    for (uint32_t site : cadre::NumerosDansIndex(TableSite, IndexSiteNom))
        if (NomDuSite(site) == nom)
            return site;
    return SiteParDefaut();
}

// The travel row (from 1), at the cursor of the list of pairs; null when none.
const TLigneTrajet* LigneTrajet(uint32_t ligne)
{
    // The result is the list handle itself, so two calls give the same pointer and the second call
    // changes what the first one showed. Copy the fields needed before asking for another row.
    TLigneTrajet* h = HandleListeTrajets();
    if (h == nullptr || ligne == 0 || int32_t(ligne) > NombreLignesTrajets())
        return nullptr;
    // The walk restarts from the first row on each call: row 3 is the first row plus two steps.
    // The bounds test above keeps the steps inside the list.
    XiPremier(h, IndexLigneTrajetNoms);
    for (uint32_t i = 1; i < ligne; ++i)
        XiSuivant(h, IndexLigneTrajetNoms);
    return h;
}

// The names are read as fixed-size fields of the record, by offset and length, with one byte more
// than the longest name.
std::string NomA(const TLigneTrajet& l) { return cadre::LireTexte(&l, offsetof(TLigneTrajet, NomSiteA), LongueurNomSite + 1); }
std::string NomB(const TLigneTrajet& l) { return cadre::LireTexte(&l, offsetof(TLigneTrajet, NomSiteB), LongueurNomSite + 1); }

// A text, check box or radio button of the page, at its place; a text wraps when it is two lines high.
template <class T>
T* Controle(QWidget* parent, const char* nom, const char* cle, const QRect& place)
{
    // The parent given here owns the control and deletes it, so the page keeps plain pointers.
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(nom));
    // The choice is made at compile time because QLabel has no SetCaption. Only a label accepts an
    // empty key, which leaves it blank until the page sets its text.
    if constexpr (std::is_same_v<T, QLabel>) {
        c->setText(*cle != '\0' ? TexteTraduit(cle) : QString());
        // With the heights used here, 18 stays on one line and 32 wraps.
        c->setWordWrap(place.height() > 20);
    } else {
        c->SetCaption(TexteTraduit(cle));
    }
    c->setGeometry(place);
    return c;
}

} // namespace fic_parametre_etablissement_sites
namespace fpes = fic_parametre_etablissement_sites;

TFicheParametreEtablissementSites::TFicheParametreEtablissementSites(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FicheParametreEtablissementSites"));
    // Stays set until the end of the constructor, because the signals are connected before the
    // combos are first filled. Without it, opening the page would write settings and mark the base
    // as modified.
    FRemplissage = true;
    resize(744, 470);
    FImageAutorise = ChargerImageRessource(TClasseGraphique::Png, "SiteSensAutorise");
    FImageInterdit = ChargerImageRessource(TClasseGraphique::Png, "SiteSensInterdit");
    PanelSites = new QWidget(this);
    PanelSites->setObjectName(QStringLiteral("PanelSites"));
    PanelSites->setGeometry(10, 10, 724, 250);
    LabelTitreSite = fpes::Controle<QLabel>(PanelSites, "LabelTitreSite", "FicEtatSites", QRect(5, 4, 100, 18));
    QFont gras = LabelTitreSite->font();
    gras.setBold(true);
    LabelTitreSite->setFont(gras);
    // Must follow the bold font and precede the check box, whose left edge is computed from the
    // width this gives the title.
    LabelTitreSite->adjustSize();
    ActiveSite = fpes::Controle<TQxSkinCheckBox>(PanelSites, "ActiveSite", "FicEtatActiverGestionSites",
                                                 QRect(LabelTitreSite->geometry().right() + 5, 2, 260, 20));
    ActiveSite->OnClick = [this](QObject*) { ActiveSiteClick(); };
    PanelGestionSite = fpes::Controle<QLabel>(PanelSites, "PanelGestionSite", "", QRect(5, 26, 330, 18));
    PanelTexteCreation = fpes::Controle<QLabel>(PanelSites, "PanelTexteCreation", "FicEtatCreerSitePourActiverGestion",
                                                QRect(5, 46, 330, 32));
    PanelTrajet = fpes::Controle<QLabel>(PanelSites, "PanelTrajet", "FicParametreEtablissementSitesDureeTrajet",
                                         QRect(350, 46, 300, 32));

    // The travels: site A, allowed or not, site B, duration.
    ListeTrajetSite = new TQxSkinListe(PanelSites);
    ListeTrajetSite->setObjectName(QStringLiteral("ListeTrajetSite"));
    ListeTrajetSite->SetScrollBars(TScrollStyle::ssVertical);
    // One fixed row holds the titles and there is no fixed column, so grid row 1 is travel 1 and
    // grid column 0 is the column named "1".
    ListeTrajetSite->Liste()->SetFixedCols(0);
    ListeTrajetSite->Liste()->SetFixedRows(1);
    struct Colonne {
        const char* Nom;
        int32_t Largeur;
        const char* Titre;
    };
    // Read once, for the enabled state of the controls; the handlers ask ModeConsultation again
    // before they write.
    const bool consultation = ModeConsultation();
    for (const Colonne& c : {Colonne{"1", 69, "FicEtatTitre1ListeTrajet"}, Colonne{"2", 24, ""},
                             Colonne{"3", 69, "FicEtatTitre3ListeTrajet"}, Colonne{"4", 54, "FicEtatTitre4ListeTrajet"}}) {
        // The column number used by the drawing code is taken from the name, "3" giving 3, so a
        // name must remain a single digit from 1 to 9.
        const int32_t colonne = c.Nom[0] - '0';
        // The title is copied into the lambda, and column 2, whose title is empty, draws nothing
        // in its header.
        ListeTrajetSite->AjouterColonne(
            c.Nom, c.Largeur,
            [this, titre = std::string(c.Titre)](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (QPainter* canvas = ListeTrajetSite->Liste()->Canvas(); canvas != nullptr && !titre.empty()) {
                    QFont f = canvas->font();
                    f.setBold(true);
                    canvas->setFont(f);
                    DessinerTexteCellule(*canvas, r, 2, 2, TexteTraduit(titre.c_str()), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                }
            },
            nullptr,
            [this, colonne](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
                QPainter* canvas = l->Canvas();
                // Turns a grid row into a travel number: with one fixed row, grid row 4 is travel
                // 4. A row past the end of the list gives null and is left undrawn.
                const TLigneTrajet* t = fpes::LigneTrajet(uint32_t(ligne - l->FixedRows() + 1));
                if (canvas == nullptr || t == nullptr)
                    return;
                // The duration column and selected cells keep the background they already have;
                // the others are filled before their text or image is drawn.
                if (colonne != 4 && (etat & gdSelected) == 0)
                    canvas->fillRect(r, QCouleur(TQxSkinListe::CouleurFondListe(l)));
                if (colonne == 2) {
                    // A pair of sites has a row even when no travel links them; Existe picks the
                    // image, and an image that failed to load leaves the cell with its background
                    // alone.
                    const QImage& image = t->Existe ? FImageAutorise : FImageInterdit;
                    if (!image.isNull())
                        DessinerGraphiqueCentre(image, *canvas, r);
                    return;
                }
                // A pair without a travel shows an empty duration, which differs from an existing
                // travel that lasts nothing.
                const std::string texte = colonne == 1 ? fpes::NomA(*t) : colonne == 3 ? fpes::NomB(*t)
                                                                         : t->Existe ? TexteDureeTrajet(t->Trajet) : "";
                DessinerTexteCellule(*canvas, r, 3, 2, QString::fromStdString(texte),
                                     (colonne == 4 ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
            },
            nullptr, "");
    }
    // A click on the arrow or the duration acts on the travel (see eventFilter); nothing else is edited.
    ListeTrajetSite->Liste()->SetVokOptions(TVokOptions{});
    // The filter goes on the viewport because that is the widget of a scrolling view that receives
    // the mouse events, in the coordinates CelluleAuPoint is given later.
    ListeTrajetSite->Liste()->viewport()->installEventFilter(this);

    // The sites, beside the travels.
    ListeSites = new TFicheSaisieParametresEnListe(PanelSites, 8);
    ListeSites->setObjectName(QStringLiteral("ListeSites"));
    // A refill of the sites list can change the travels and the state shown here, so the page
    // follows it. The test of FRemplissage stops a refill caused by the page itself from starting
    // another refresh.
    if (ListeSites->Service() != nullptr)
        ListeSites->Service()->SurRemplissage = [this] {
            if (!FRemplissage)
                Actualiser();
        };
    // Its list panel 37 pixels in, 3 pixels under the creation text; its list on the travels' top and height.
    const int32_t hautListes = PanelTexteCreation->geometry().bottom() + 3;
    const int32_t largeurSites = ListeSites->PanelListePreferences->width();
    // The height taken above the list inside its own panel. Adding it to hautListes puts the
    // travels list level with the sites list.
    const int32_t titre = ListeSites->ListePreferences->y();
    ListeSites->ListePreferences->resize(largeurSites, fpes::HauteurListes);
    ListeSites->PanelListePreferences->setGeometry(5, 0, largeurSites, titre + fpes::HauteurListes);
    ListeSites->setGeometry(32, hautListes, largeurSites + 10, titre + fpes::HauteurListes);
    ListeSites->PanelParamGeneraux->resize(ListeSites->size());
    ListeSites->setMinimumSize(ListeSites->size());
    // The width is the sum of the four column widths, 69 + 24 + 69 + 54 = 216, plus the scroll bar
    // and 10 pixels. Changing a width in the column table means changing it here too.
    ListeTrajetSite->setGeometry(350, hautListes + titre, 69 + 24 + 69 + 54 + TQxSkinListe::LargeurAscenseur() + 10,
                                 fpes::HauteurListes);
    // Resized before PanelOptionsGen is placed, since that panel starts 10 pixels under the bottom
    // of this one.
    PanelSites->resize(PanelSites->width(), hautListes + titre + fpes::HauteurListes + 5);

    // When and how often a course may change site.
    PanelOptionsGen = new QWidget(this);
    PanelOptionsGen->setObjectName(QStringLiteral("PanelOptionsGen"));
    PanelOptionsGen->setGeometry(10, PanelSites->geometry().bottom() + 10, 724, 190);
    LabelNombre = fpes::Controle<QLabel>(PanelOptionsGen, "LabelNombre", "FicetatMaximumDeChangements", QRect(5, 0, 290, 18));
    LabelProfesseur = fpes::Controle<QLabel>(PanelOptionsGen, "LabelProfesseur", "FicetatMaximumPourProfs", QRect(15, 24, 200, 18));
    LabelClasse = fpes::Controle<QLabel>(PanelOptionsGen, "LabelClasse", "FicetatMaximumPourClasses", QRect(15, 50, 200, 18));
    ComboMaxProfs = new TQxbsSkinComboBox(PanelOptionsGen);
    ComboMaxProfs->setObjectName(QStringLiteral("ComboMaxProfs"));
    ComboMaxProfs->setGeometry(220, 22, 50, 22);
    ComboMaxEleves = new TQxbsSkinComboBox(PanelOptionsGen);
    ComboMaxEleves->setObjectName(QStringLiteral("ComboMaxEleves"));
    ComboMaxEleves->setGeometry(220, 48, 50, 22);
    // This signal is also sent when code changes the index, hence the test of FRemplissage in the
    // handler. The argument is 1 for teachers and 2 for classes.
    connect(ComboMaxProfs, &QComboBox::currentIndexChanged, this, [this] { ComboMaxProfsChange(1); });
    connect(ComboMaxEleves, &QComboBox::currentIndexChanged, this, [this] { ComboMaxProfsChange(2); });

    PanelOptions = new QWidget(PanelOptionsGen);
    PanelOptions->setObjectName(QStringLiteral("PanelOptions"));
    PanelOptions->setGeometry(300, 0, 420, 185);
    PanelTitreOptions = fpes::Controle<QLabel>(PanelOptions, "PanelTitreOptions", "FicEtatOptionsChangementsSites", QRect(0, 0, 420, 18));
    PanelTitreOptions->setFont(gras);
    LabelPermettreOptions = fpes::Controle<QLabel>(PanelOptions, "LabelPermettreOptions", "FicEtatPermettreChangement",
                                                   QRect(5, 22, 410, 18));
    RBToutMoment = fpes::Controle<TQxSkinRadioButton>(PanelOptions, "RBToutMoment", "FicEtatAToutMoment", QRect(15, 44, 300, 20));
    RBSurPauses = fpes::Controle<TQxSkinRadioButton>(PanelOptions, "RBSurPauses", "FicEtatSurPausesDefinies", QRect(15, 66, 300, 20));
    for (TQxSkinRadioButton* rb : {RBToutMoment, RBSurPauses})
        rb->OnClick = [this](QObject*) { RBToutMomentMouseUp(); };
    static constexpr const char* CleesPauses[] = {"FicEtatPause1", "FicEtatPause2", "FicEtatPause3"};
    for (int32_t p = 0; p < 3; ++p) {
        TVokPanel* panel = PanelPause[size_t(p)] = new TVokPanel(PanelOptions);
        panel->setObjectName(QStringLiteral("PanelPause%1").arg(p + 1));
        panel->SetCaption(TexteTraduit(CleesPauses[p]));
        panel->SetAlignment(TAlignment::taLeftJustify);
        panel->setGeometry(35, 90 + 27 * p, 120, 22);
        // The panels act as buttons through eventFilter, which handles pauses 2 and 3; pause 1 has
        // no click of its own because it follows the mode.
        panel->installEventFilter(this);
        TQxbsSkinComboBox* combo = ComboBoxPause[size_t(p)] = new TQxbsSkinComboBox(PanelOptions);
        combo->setObjectName(QStringLiteral("ComboBoxPause%1").arg(p + 1));
        combo->setGeometry(165, 90 + 27 * p, 70, 22);
        // The pause is counted from 0 here, whereas PanelPauseClick counts from 1.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, p](int entree) { ComboBoxPauseChange(p, entree); });
    }
    // Nothing is written in consultation mode.
    for (QWidget* w : std::initializer_list<QWidget*>{ActiveSite, RBToutMoment, RBSurPauses, ComboMaxProfs, ComboMaxEleves,
                                                      ComboBoxPause[0], ComboBoxPause[1], ComboBoxPause[2]})
        w->setEnabled(!consultation);
    Actualiser();
    FRemplissage = false;
}

// The travel list is reached through free functions and not held by a field, so it is released
// explicitly. The child widgets are deleted later, by the base class.
TFicheParametreEtablissementSites::~TFicheParametreEtablissementSites() { DetruireListeTrajets(); }

void TFicheParametreEtablissementSites::Actualiser()
{
    // The former value is put back at the end instead of false, so that a refresh inside the
    // constructor leaves the guard set.
    const bool avant = FRemplissage;
    FRemplissage = true;
    const TypeParametresSites& p = InfosBase().ParametresSites;
    ActiveSite->SetChecked(p.ModeSites != 0);
    // The maxima: 0 up to 3, and never as many as the places of a day.
    const int32_t maximum = std::clamp(InfosBase().NombrePlacesParJour - 1, 0, 3);
    // With 8 places a day the combos offer 0 to 3, with 3 places 0 to 2, and with one place just
    // 0.
    for (auto [combo, valeur] : {std::pair{ComboMaxProfs, p.MaxChangementsProfesseurs},
                                 std::pair{ComboMaxEleves, p.MaxChangementsClasses}}) {
        combo->Vider();
        for (int32_t i = 0; i <= maximum; ++i)
            combo->addItem(QString::number(i));
        // Entry i is the value i. A stored 3 on a day of 3 places is shown as 2, but the stored
        // value is not changed, since the handler is blocked.
        combo->setCurrentIndex(std::clamp(valeur, 0, maximum));
    }
    AfficherEtat();
    AfficherPauses();
    RemplirTrajets();
    FRemplissage = avant;
}

// ModeSites is 0 when sites are not managed, 1 when a change is allowed at any moment and 2 when
// it is allowed on the chosen pauses. Disabling PanelOptionsGen also disables the controls inside
// it, while the stored limits and pauses are kept.
void TFicheParametreEtablissementSites::AfficherEtat()
{
    const uint8_t mode = InfosBase().ParametresSites.ModeSites;
    RBToutMoment->SetChecked(mode == 1);
    RBSurPauses->SetChecked(mode == 2);
    PanelGestionSite->setText(TexteTraduit(mode != 0 ? "FicEtatGestionSiteActivee" : "FicEtatGestionSiteInactive"));
    PanelOptionsGen->setEnabled(mode != 0);
}

// Puts the pause flags in order before showing them, so this refresh also writes to the settings.
// A pause can be active only if the one before it is, and mode 2 needs at least the first.
void TFicheParametreEtablissementSites::AfficherPauses()
{
    TypeParametresSites& p = InfosBase().ParametresSites;
    const int32_t places = InfosBase().NombrePlacesParJour;
    const bool surPauses = p.ModeSites == 2;
    if (surPauses)
        p.Pause1Active = true;
    // Pause 2 is settled before pause 3, so switching off the first one clears both in a single
    // pass.
    if (!p.Pause1Active)
        p.Pause2Active = false;
    if (!p.Pause2Active)
        p.Pause3Active = false;
    const bool actives[] = {p.Pause1Active, p.Pause2Active, p.Pause3Active};
    // Each pause's places: after the pause before it, before the pause after it.
    const int32_t debuts[] = {1, p.PlacePause1 + 1, p.PlacePause2 + 1};
    // With 8 places, pause 1 at 3, pause 2 at 5 and pause 3 off, pause 1 offers places 1 to 4,
    // pause 2 offers 4 to 7, and pause 3 has no entries.
    const int32_t fins[] = {p.Pause2Active ? p.PlacePause2 - 1 : places - 1, p.Pause3Active ? p.PlacePause3 - 1 : places - 1,
                            places - 1};
    const int32_t choisies[] = {p.PlacePause1, p.PlacePause2, p.PlacePause3};
    // Pause 2 or 3 can be switched only if the pause before it is active and leaves a place after
    // it: with 8 places and pause 1 at 7, pause 2 cannot be clicked.
    const bool cliquables[] = {surPauses, surPauses && p.Pause1Active && p.PlacePause1 < places - 1,
                               surPauses && p.Pause2Active && p.PlacePause2 < places - 1};
    for (size_t i = 0; i < 3; ++i) {
        const bool montree = surPauses && actives[i];
        TVokPanel* panel = PanelPause[i];
        panel->SetColor(TColor(montree ? 0xF0F0F0 : 0xC0C0C0));
        panel->SetBevelOuter(montree ? TBevelCut::bvRaised : TBevelCut::bvLowered);
        panel->setEnabled(cliquables[i]);
        TQxbsSkinComboBox* combo = ComboBoxPause[i];
        const QSignalBlocker bloque(combo);
        combo->Vider();
        if (actives[i])
            for (int32_t place = debuts[i]; place <= fins[i]; ++place)
                combo->addItem(QString::fromStdString(TexteHoraire(GenreHoraireDebut, place)));
        // The entry is the distance from the first place offered: pause 2 at place 5 after pause 1
        // at 3 starts at 4, so entry 1 is chosen. ComboBoxPauseChange does the reverse, so both
        // must change together.
        combo->setCurrentIndex(choisies[i] - debuts[i]);
        combo->setVisible(montree);
    }
}

// The list is rebuilt first because the row count is read from it. The repaint is asked for
// explicitly, as a duration or an arrow can change while the number of rows stays the same.
void TFicheParametreEtablissementSites::RemplirTrajets()
{
    ConstruireListeTrajets();
    ListeTrajetSite->InitialiserLignes(NombreLignesTrajets(), 0, 0);
    ListeTrajetSite->Liste()->viewport()->update();
}

// The common end of an edit. The new value must already be stored, because Actualiser resets the
// controls from the settings.
void TFicheParametreEtablissementSites::Modifie()
{
    MarquerBaseModifiee();
    Actualiser();
}

void TFicheParametreEtablissementSites::ActiveSiteClick()
{
    if (FRemplissage || ModeConsultation())
        return;
    if (ActiveSite->Checked() && NombreDeSites() < 2) {
        // A second site is asked first.
        PanelGestionSite->setText(TexteTraduit("FicEtatGestionSiteActivee"));
        // Keeps a refill of the sites list from refreshing the page while the creation row opens,
        // which would reset the check box to the stored mode. The guard was false on entry, so it
        // can simply be cleared afterwards.
        FRemplissage = true;
        ListeSites->ListePreferences->Liste()->setFocus(Qt::OtherFocusReason);
        ListeSites->ListePreferences->Liste()->OuvrirLigneCreation();
        FRemplissage = false;
    }
    // The sites are counted again after the creation row. If there is still one site, activation
    // is refused, and Actualiser sets the box back to the stored mode when nothing was changed.
    if (ActiverGestionSites(ActiveSite->Checked() && NombreDeSites() > 1))
        Modifie();
    else
        Actualiser();
}

void TFicheParametreEtablissementSites::RBToutMomentMouseUp()
{
    if (FRemplissage || ModeConsultation())
        return;
    // Choosing mode 2 also switches on pause 1, during the refresh that Modifie starts.
    InfosBase().ParametresSites.ModeSites = RBToutMoment->Checked() ? 1 : RBSurPauses->Checked() ? 2 : 0;
    Modifie();
}

// The pause is 2 or 3, counted from 1. The enabled state set by AfficherPauses is what decides
// whether a click counts.
void TFicheParametreEtablissementSites::PanelPauseClick(int32_t pause)
{
    if (FRemplissage || ModeConsultation() || pause < 2 || pause > 3 || !PanelPause[size_t(pause - 1)]->isEnabled())
        return;
    TypeParametresSites& p = InfosBase().ParametresSites;
    bool& active = pause == 2 ? p.Pause2Active : p.Pause3Active;
    // Switching off pause 2 also switches off pause 3, in the refresh that follows; their places
    // are kept for the next time they are switched on.
    active = !active;
    Modifie();
}

void TFicheParametreEtablissementSites::ComboBoxPauseChange(int32_t pause, int32_t entree)
{
    // A combo without a selected entry reports -1, which must not be turned into a place.
    if (FRemplissage || ModeConsultation() || entree < 0)
        return;
    TypeParametresSites& p = InfosBase().ParametresSites;
    // A pause pushes the ones after it.
    if (pause == 0)
        p.PlacePause1 = entree + 1;
    else if (pause == 1)
        p.PlacePause2 = p.PlacePause1 + entree + 1;
    else
        p.PlacePause3 = p.PlacePause2 + entree + 1;
    // Keeps the three places increasing, even for pauses that are off. With places 3, 4 and 6 and
    // pause 2 off, moving pause 1 to 5 pushes pause 2 to 6, and then pause 3 to 7. The order of
    // the two tests lets the push pass from one to the next.
    if (pause == 0 && p.PlacePause1 >= p.PlacePause2)
        p.PlacePause2 = p.PlacePause1 + 1;
    if (pause <= 1 && p.PlacePause2 >= p.PlacePause3)
        p.PlacePause3 = p.PlacePause2 + 1;
    Modifie();
}

// The index is the limit itself, as the entries start at 0; no selection counts as 0.
void TFicheParametreEtablissementSites::ComboMaxProfsChange(int32_t genre)
{
    if (FRemplissage || ModeConsultation())
        return;
    TypeParametresSites& p = InfosBase().ParametresSites;
    (genre == 1 ? p.MaxChangementsProfesseurs : p.MaxChangementsClasses) =
        std::max(0, (genre == 1 ? ComboMaxProfs : ComboMaxEleves)->currentIndex());
    Modifie();
}

// Columns and rows are counted from 1: column 2 creates or deletes the travel, column 4 asks for
// its duration. With enchainer, accepting a duration moves on to a following travel.
void TFicheParametreEtablissementSites::ClicTrajet(int32_t colonne, uint32_t ligne, bool enchainer)
{
    if (ModeConsultation())
        return;
    const TLigneTrajet* t = fpes::LigneTrajet(ligne);
    if (t == nullptr)
        return;
    if (colonne == 2) {
        // A new travel starts with a duration of 0. The row holds names, so they are turned back
        // into site numbers first.
        const bool fait = t->Existe ? SupprimerTrajet(t->Trajet)
                                    : CreerTrajet(fpes::SiteDeNom(fpes::NomA(*t)), fpes::SiteDeNom(fpes::NomB(*t)), 0);
        if (fait)
            Modifie();
        return;
    }
    if (colonne != 4 || !t->Existe)
        return;
    // Copied now, because the row pointer must not be relied on once the list is read again or
    // rebuilt by Modifie.
    const uint32_t trajet = t->Trajet;
    const double avant = t->DureeTrajet;
    const int32_t places = InfosBase().NombrePlacesParJour;
    const int32_t actuelle = TOutilDuree::NombreDePasDeDuree(AffecterDuree(avant));
    // This call counts columns from 0, so 3 is the duration column, and it takes a grid row:
    // travel 1 is row 1 under the one fixed row.
    const QRect cellule = ListeTrajetSite->RectangleCellule(3, int32_t(ligne) + ListeTrajetSite->Liste()->FixedRows() - 1);
    const QRect ancrage(ListeTrajetSite->Liste()->viewport()->mapToGlobal(cellule.topLeft()), cellule.size());
    // The choice is made in steps, from 0 to the number of places in a day, and a longer stored
    // duration is brought back to that limit for the starting value. A negative answer leaves the
    // travel as it was and also ends the chain.
    const int32_t choix = TSaisie::ChoisirDuree(TexteTraduit("FicCoursDuree"), 0, false, nullptr, {}, ancrage, -1,
                                                std::clamp(actuelle, 0, places), places);
    if (choix < 0)
        return;
    const double duree = DureeEnReel(TOutilDuree::DureeDeNombreDePas(choix));
    // Choosing the same duration again writes nothing and does not mark the base, but the chain
    // still goes on.
    if (DureesDifferentes(AffecterDuree(duree), AffecterDuree(avant)) && ModifierDureeTrajet(trajet, duree))
        Modifie();
    if (!enchainer)
        return;
    // On to the next travel that lasts nothing.
    for (uint32_t l = ligne + 1; int32_t(l) <= NombreLignesTrajets(); ++l) {
        const TLigneTrajet* suivante = fpes::LigneTrajet(l);
        // Pairs without a travel are skipped, and the first existing travel decides: if row 3 has
        // none and row 4 lasts 0, row 4 is opened; if row 4 has a duration, the chain stops there.
        // Each call starts on a later row, so the chain ends.
        if (suivante != nullptr && suivante->Existe) {
            if (suivante->DureeTrajet == 0)
                ClicTrajet(4, l, true);
            return;
        }
    }
}

bool TFicheParametreEtablissementSites::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == ListeTrajetSite->Liste()->viewport()) {
        // One click acts once: the second click of a double click does nothing.
        if (e->type() == QEvent::MouseButtonDblClick) {
            // Qt sends press, release, double click, release. The first release has already acted,
            // so this flag makes the second one pass without effect.
            FSecondClic = true;
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // Reads and clears the flag together, so the next single click acts normally.
            if (std::exchange(FSecondClic, false))
                return false;
            TVokStringList* l = ListeTrajetSite->Liste();
            const QPoint point = static_cast<QMouseEvent*>(e)->position().toPoint();
            const TListCoord cellule = l->CelluleAuPoint(point.x(), point.y());
            // Grid columns count from 0 and ClicTrajet from 1: X = 1 is the arrow and becomes 2, X
            // = 3 is the duration and becomes 4. Clicks on the title row or on a site name do
            // nothing.
            if (cellule.Y >= l->FixedRows() && (cellule.X == 1 || cellule.X == 3))
                ClicTrajet(cellule.X + 1, uint32_t(cellule.Y - l->FixedRows() + 1));
        }
        return false;
    }
    if (e->type() == QEvent::MouseButtonRelease)
        for (int32_t p = 2; p <= 3; ++p)
            if (objet == PanelPause[size_t(p - 1)]) {
                PanelPauseClick(p);
                return true;
            }
    return TQxSkinFrame::eventFilter(objet, e);
}

// Lets the parameters pages be created from the class name; the widget passed to the function
// becomes the owner of the new page.
void InscrireFicheParametreEtablissementSites()
{
    InscrireClassePageParametre("TFicheParametreEtablissementSites", [](QWidget* proprietaire) -> QWidget* {
        return new TFicheParametreEtablissementSites(proprietaire);
    });
}
