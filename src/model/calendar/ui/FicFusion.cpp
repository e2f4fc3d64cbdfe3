/*
 * Runs the dialog that asks how one open base is merged into another, and installs it with the
 * report window in the merge's hooks. The constructor takes its case from the choice record, fills
 * the panels, hides those the case does not need and lays out the others. Clicks change the
 * calendar, week and session fields, and the lists are then rebuilt from them, so the ticks only
 * picture the state. Valider copies the fields into the choice record just before the dialog is
 * accepted. Lookups depend on the current base: the destination for calendars and establishments,
 * the source for sessions.
 */
#include "model/calendar/ui/FicFusion.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/TextesPeriodes.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "model/calendar/ui/FicRapportFusion.h"
#include "model/records/Calendriers.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fic_fusion {

// Two lists share a panel's width: (460 - 6) / 2 gives 227 for each, the second starting at 233
// and ending at 460.
constexpr int32_t Ecart = 6;
// The height counted for a row when a list is sized. It is not given to the items, so it has to
// stay close to what the list's font produces.
constexpr int32_t HauteurLigne = 18;
constexpr int32_t LargeurPanneau = 460;

// An index out of range or an empty slot gives an empty name, which leaves a gap in the sentences
// built from it. The directory is dropped, so the labels show the bare file name.
std::string NomDeFichier(int32_t base)
{
    if (base < 0 || base >= NombreBasesOuvertes || !BasesOuvertes()[size_t(base)])
        return {};
    return std::filesystem::path(BasesOuvertes()[size_t(base)]->NomFichier).filename().string();
}

// False gives a null icon, which draws nothing beside the text. The image is loaded on the first
// true call and kept for the later ones.
QIcon Coche(bool coche)
{
    if (!coche)
        return {};
    static const QImage image = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    return QIcon(QPixmap::fromImage(image));
}

// A colour swatch at the right of a period row, hatched for a period that cannot be chosen.
QIcon Pastille(int32_t couleur, bool choisissable)
{
    QPixmap pixmap(16, 12);
    // The colour holds red in its low byte, then green, then blue: 0x00FF8000 gives red 0, green
    // 128 and blue 255.
    pixmap.fill(QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF));
    if (!choisissable) {
        QPainter p(&pixmap);
        p.setPen(Qt::black);
        // Parallel strokes four pixels apart. They start at x = -12 so that the first one ends in
        // the top left corner and the left side is hatched too.
        for (int32_t x = -12; x < 16; x += 4)
            p.drawLine(x, 12, x + 12, 0);
    }
    return QIcon(pixmap);
}

// These lists take neither selection nor focus: a tick icon shows what is chosen, and the
// itemClicked signal does the work.
QListWidget* CreerListe(QWidget* parent)
{
    auto* liste = new QListWidget(parent);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setUniformItemSizes(true);
    return liste;
}

// The list as high as its rows, narrowed for a scroll bar when they do not fit under `maximum`.
void AjusterListe(QListWidget* liste, int32_t x, int32_t y, int32_t largeur, int32_t maximum)
{
    // With a maximum of 240, 13 rows need 13 * 18 + 4 = 238 and fit; a 14th brings 256, so the
    // height stops at 240 and the scroll bar appears.
    const int32_t hauteur = liste->count() * HauteurLigne + 4;
    liste->setGeometry(x, y, largeur, std::min(hauteur, maximum));
    liste->setVerticalScrollBarPolicy(hauteur > maximum ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace fic_fusion
namespace ffu = fic_fusion;

// The dialog keeps a reference to choix, so the record must outlive it. FCoches gets its two empty
// vectors at once, because RemplirSessions and the click handlers index them with 0 and 1.
TFicheChoixOptionsFusion::TFicheChoixOptionsFusion(TChoixOptionsFusion& choix, QWidget* owner)
    : TQxSkinFormArrondie(owner), FChoix(choix), FCoches(2)
{
    setObjectName(QStringLiteral("FicheChoixOptionsFusion"));
    SetCaption(QStringLiteral("Fusion de bases"));
    const TOptionsFusion& options = choix.Donnees->Options;
    FCas = options.CasCalendrier();
    const std::string source = ffu::NomDeFichier(choix.Source);
    const std::string destination = ffu::NomDeFichier(choix.Destination);
    const TypeInfosBase& infos = InfosBase(choix.Destination);
    const auto& crochets = CrochetsDeLaFusion();
    // Without the hook the mode counts as on, which selects the wording about absences.
    const bool vieScolaire = !crochets.ModeVieScolaire || crochets.ModeVieScolaire();
    QWidget* zone = ZoneClient();
    QFont gras = font();
    gras.setBold(true);

    // Period choice.
    PanelChoixPeriode = new QWidget(zone);
    auto* titrePeriode = new QLabel(TexteTraduit("FicChoixOptionsFusionFusionDesVok"), PanelChoixPeriode);
    titrePeriode->setFont(gras);
    titrePeriode->setGeometry(0, 0, ffu::LargeurPanneau, 18);
    LabelInfoPeriode1 = new QLabel(
        QString::fromStdString(TraduireCleFormat("FicChoixOptionsFusionBaseSansPeriode", {source})), PanelChoixPeriode);
    LabelInfoPeriode1->setWordWrap(true);
    LabelInfoPeriode1->setGeometry(0, 22, ffu::LargeurPanneau, 32);
    LabelInfoPeriode2 = new QLabel(
        QString::fromStdString(TraduireCleFormat("FicChoixOptionsFusionChoisirPeriode", {source})), PanelChoixPeriode);
    LabelInfoPeriode2->setWordWrap(true);
    LabelInfoPeriode2->setGeometry(0, 56, ffu::LargeurPanneau, 32);
    ListePeriodesCalendrier1 = ffu::CreerListe(PanelChoixPeriode);
    ListePeriodesCalendrier2 = ffu::CreerListe(PanelChoixPeriode);
    // The handler receives a row number and not the item, since it rebuilds the lists and that
    // deletes their items.
    connect(ListePeriodesCalendrier1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClicPeriode(1, ListePeriodesCalendrier1->row(item)); });
    connect(ListePeriodesCalendrier2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClicPeriode(2, ListePeriodesCalendrier2->row(item)); });

    // Incompatible dates.
    PanelDateIncompatibles = new QWidget(zone);
    auto* titreDates = new QLabel(TexteTraduit("FicChoixOptionsFusionFusionDesVok"), PanelDateIncompatibles);
    titreDates->setFont(gras);
    titreDates->setGeometry(0, 0, ffu::LargeurPanneau, 18);
    LabelInfosDatesIncompatibles =
        new QLabel(TexteTraduit("FicChoixOptionsFusionDatesIncompatibles"), PanelDateIncompatibles);
    LabelInfosDatesIncompatibles->setWordWrap(true);
    LabelInfosDatesIncompatibles->setGeometry(0, 22, ffu::LargeurPanneau, 32);
    CBAjouterCours = new TQxSkinCheckBox(PanelDateIncompatibles);
    // The two dates quoted are those of the destination's year, read from its own InfosBase.
    CBAjouterCours->SetCaption(QString::fromStdString(TraduireCleFormat(
        "FicChoixOptionsFusionCBAjouterCours",
        {source, destination, DateToStr(infos.DateDebutAnnee), DateToStr(infos.DateFinAnnee)})));
    CBAjouterCours->setGeometry(0, 58, ffu::LargeurPanneau, 34);
    CBAjouterCours->OnClick = [this](QObject*) { ClicAjouterCours(); };
    PanelDateIncompatibles->resize(ffu::LargeurPanneau, 94);

    // Other data: absences, sessions.
    PanelAutresDonnees = new QWidget(zone);
    LabelAutresDonneesTitre = new QLabel(TexteTraduit("FicChoixOptionsFusionCochezAutresDonnees"), PanelAutresDonnees);
    LabelAutresDonneesTitre->setFont(gras);
    LabelAutresDonneesTitre->setGeometry(0, 0, ffu::LargeurPanneau, 18);
    PanelAbsence = new QWidget(PanelAutresDonnees);
    CBAbsences = new TQxSkinCheckBox(PanelAbsence);
    // The caption's key is put together from two parts: with the mode on and CalendriersDifferents
    // it becomes FicChoixOptionsFusionAbsDansLAnnee. The six combinations each need an entry in
    // the dictionary.
    const char* cleAbsences = FCas == EtatFusion::CalendriersDifferents    ? "DansLAnnee"
                              : FCas == EtatFusion::CalendriersDestination ? "DansPeriode"
                                                                           : "";
    CBAbsences->SetCaption(TexteTraduit(std::string(vieScolaire ? "FicChoixOptionsFusionAbs"
                                                                : "FicChoixOptionsFusionAmenagements") +
                                        cleAbsences));
    CBAbsences->setGeometry(0, 2, ffu::LargeurPanneau - 30, 18);
    BtnExplication = new TQxbsSkinButton(PanelAbsence);
    BtnExplication->setGeometry(ffu::LargeurPanneau - 24, 0, 22, 22);
    // The help hook is optional; while it is empty the button does nothing.
    BtnExplication->OnClick = [](QObject*) {
        if (const auto& aide = CrochetsDeLaFichePeriodes().AfficherAide)
            aide("MFicheFusionModifVOKSemaine");
    };
    PanelAbsence->setGeometry(0, 22, ffu::LargeurPanneau, 24);
    PanelListesSessions = new QWidget(PanelAutresDonnees);
    CBConseils = new TQxSkinCheckBox(PanelListesSessions);
    CBConseils->SetCaption(TexteTraduit("FicChoixOptionsFusionConseils"));
    CBConseils->OnClick = [this](QObject*) { ClicCaseSessions(0); };
    CBRencontres = new TQxSkinCheckBox(PanelListesSessions);
    CBRencontres->SetCaption(TexteTraduit("FicChoixOptionsFusionRencontres"));
    CBRencontres->OnClick = [this](QObject*) { ClicCaseSessions(1); };
    ListeSessionsConseils = ffu::CreerListe(PanelListesSessions);
    ListeSessionsRencontres = ffu::CreerListe(PanelListesSessions);
    connect(ListeSessionsConseils, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClicSession(0, ListeSessionsConseils->row(item)); });
    connect(ListeSessionsRencontres, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ClicSession(1, ListeSessionsRencontres->row(item)); });

    // Establishment.
    PanelEtablissement = new QWidget(zone);
    auto* titreEtab = new QLabel(TexteTraduit("FicChoixOptionsFusionChoixEtablissement"), PanelEtablissement);
    titreEtab->setFont(gras);
    titreEtab->setGeometry(0, 0, ffu::LargeurPanneau, 18);
    LabelNomEtablissement = new QLabel(PanelEtablissement);
    LabelNomEtablissement->setGeometry(0, 24, ffu::LargeurPanneau - 30, 18);
    BtnChoixEtablissement = new TQxbsSkinButton(PanelEtablissement);
    BtnChoixEtablissement->setGeometry(ffu::LargeurPanneau - 24, 22, 22, 22);
    BtnChoixEtablissement->SetCaption(QStringLiteral("…"));
    BtnChoixEtablissement->OnClick = [this](QObject*) { ChoisirAutreEtablissement(); };
    PanelEtablissement->resize(ffu::LargeurPanneau, 46);

    BtnFusionner = new TQxbsSkinButton(zone);
    BtnFusionner->SetCaption(TexteTraduit("FicChoixOptionsFusionFusionner"));
    // Valider comes before accept, because the caller of exec reads the choice record as soon as
    // the dialog has closed.
    BtnFusionner->OnClick = [this](QObject*) {
        Valider();
        accept();
    };
    BtnAnnuler = new TQxbsSkinButton(zone);
    BtnAnnuler->SetCaption(TexteTraduit("FicChoixOptionsFusionAnnuler"));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Abandonner);
    BtnAnnuler->OnClick = [this](QObject*) { reject(); };

    // What the case shows.
    SetCaption(TexteTraduit("FicChoixOptionsFusionFusionDeBase"));
    FCalendrier = 0;
    // The panels are shown or hidden explicitly from here on, before Disposer asks isHidden. That
    // flag is used rather than isVisible because the dialog is not on screen yet, and isVisible
    // would be false for its children.
    PanelDateIncompatibles->setVisible(FCas == EtatFusion::CalendriersDifferents);
    PanelChoixPeriode->setVisible(FCas == EtatFusion::CalendriersDestination);
    // With different calendars no period is picked, so the whole year is preset while FCalendrier
    // stays 0. Otherwise the week set starts empty, which for CalendriersDestination keeps the
    // merge button disabled until a row is clicked.
    if (FCas == EtatFusion::CalendriersDifferents)
        FSemaines = TypeDomaineHebdomadaire::Toutes();
    else
        FSemaines = TypeDomaineHebdomadaire::Vide();
    {
        // The destination has to be current while its calendars are looked up by rank. A rank that
        // gives 0 has no calendar, and clicks in its list are then ignored.
        BaseCouranteGuard courante(choix.Destination);
        FCalendriers = {CalendrierDuRang(1), CalendrierDuRang(2)};
    }
    if (FCas == EtatFusion::CalendriersDestination) {
        RemplirPeriodes(1);
        RemplirPeriodes(2);
    }
    PanelEtablissement->setVisible((options.Etat & EtatFusion::ChoisirEtablissement) != 0);
    // The principal establishment is the first proposal. If none is found, the label stays blank
    // and FCodeEtablissement stays empty.
    if (!PanelEtablissement->isHidden()) {
        BaseCouranteGuard courante(choix.Destination);
        if (ChercherEtablissementPrincipal())
            AfficherEtablissement(EtablissementCourant());
    }
    CBAbsences->SetChecked(false);
    PanelAbsence->setVisible((options.Etat & EtatFusion::AbsencesOuAmenagements) != 0);
    RemplirSessions(0);
    RemplirSessions(1);
    // One kind of session is enough to show the panel; RemplirSessions has already hidden the list
    // and box of a kind that has none.
    const bool sessions = !FChoix.ConseilsEligibles.empty() || !FChoix.RencontresEligibles.empty();
    PanelListesSessions->setVisible(sessions);
    PanelAutresDonnees->setVisible(!PanelAbsence->isHidden() || sessions);
    MettreAJourBoutonFusionner();
    // Comes last, as it measures the filled lists and asks which panels are hidden.
    Disposer();
}

TFicheChoixOptionsFusion::~TFicheChoixOptionsFusion() = default;

// Shows the establishment and keeps the first LongueurCodeEtablissementFusion characters of its
// text field, the form in which Valider hands it over. A shorter field is kept whole.
void TFicheChoixOptionsFusion::AfficherEtablissement(uint32_t etablissement)
{
    BaseCouranteGuard courante(FChoix.Destination);
    const std::string numero = ChampTexteEtablissement(etablissement);
    LabelNomEtablissement->setText(QString::fromStdString(LibelleGenreDeEtablissement(etablissement) + " " +
                                                          NomEtablissement(etablissement) + " - " + numero));
    FCodeEtablissement = numero.substr(0, LongueurCodeEtablissementFusion);
}

// Offers the destination's establishments in a menu below the button, with the present one ticked.
// Closing the menu without a choice returns a null action and changes nothing.
void TFicheChoixOptionsFusion::ChoisirAutreEtablissement()
{
    QMenu menu(this);
    menu.setTitle(TexteTraduit("WinAffClasseChoixEtablissement"));
    std::vector<uint32_t> etablissements;
    {
        // This block ends before menu.exec: the menu runs an event loop of its own, and the base
        // made current here should not stay so during it. AfficherEtablissement sets its own guard
        // afterwards.
        BaseCouranteGuard courante(FChoix.Destination);
        // Finding a rank makes that record the current one, so it is read right after the search.
        // The first rank that finds nothing ends the loop.
        for (int32_t rang = 0; ChercherEtablissementDeRang(rang); ++rang) {
            const uint32_t e = EtablissementCourant();
            etablissements.push_back(e);
            QAction* action = menu.addAction(QString::fromStdString(NomEtablissement(e)));
            action->setData(int(e));
            action->setCheckable(true);
            // The comparison is made on the shortened code, since FCodeEtablissement holds no more
            // than that.
            const bool actuel = ChampTexteEtablissement(e).substr(0, LongueurCodeEtablissementFusion) ==
                                FCodeEtablissement;
            action->setChecked(actuel);
            if (actuel)
                menu.setActiveAction(action);
        }
    }
    if (QAction* choisie = menu.exec(BtnChoixEtablissement->mapToGlobal(QPoint(0, BtnChoixEtablissement->height()))))
        AfficherEtablissement(uint32_t(choisie->data().toInt()));
}

// Rebuilds one list: a header that stands for the calendar's whole year, then a row for each
// period of the choice record's table. ClicPeriode calls it for both ranks, because a choice in
// one list has to remove the tick from the other.
void TFicheChoixOptionsFusion::RemplirPeriodes(int32_t rang)
{
    QListWidget* liste = rang == 1 ? ListePeriodesCalendrier1 : ListePeriodesCalendrier2;
    TLignePeriode* table = rang == 1 ? FChoix.PeriodesCalendrier1 : FChoix.PeriodesCalendrier2;
    const uint32_t calendrier = FCalendriers[size_t(rang - 1)];
    liste->clear();
    BaseCouranteGuard courante(FChoix.Destination);
    std::string entete = TraduireCle("FicCreateCalendrier");
    if (NombreCalendriers() > 1 && calendrier != 0)
        entete += " " + LibelleDuCalendrier(calendrier);
    // The test on calendrier matters before the first click: FCalendrier is then 0 as well, and a
    // rank without a calendar would match it.
    auto* tete = new QListWidgetItem(
        ffu::Coche(calendrier != 0 && FCalendrier == calendrier && FSemaines == TypeDomaineHebdomadaire::Toutes()),
        QString::fromStdString(entete), liste);
    QFont gras = tete->font();
    gras.setBold(true);
    tete->setFont(gras);
    // Without a table the header stands alone, and Disposer hides the second list when it has a
    // single row.
    if (table == nullptr)
        return;
    PourChaqueLigne(table, [&](TLignePeriode& ligne) {
        const bool choisissable = ligne.EstCloturee == 0;
        // A period that covers the whole year equals Toutes(), so its row and the header are
        // ticked together.
        const bool choisie = calendrier != 0 && FCalendrier == calendrier && ligne.Semaines == FSemaines;
        auto* item = new QListWidgetItem(ffu::Coche(choisie), QString::fromStdString(LibelleLigne(ligne)), liste);
        // The week set travels in the item as raw bytes, which QByteArray copies and ClicPeriode
        // copies back. This works only while the set is a plain block of memory without pointers.
        item->setData(Qt::UserRole, QVariant::fromValue(QByteArray(reinterpret_cast<const char*>(&ligne.Semaines),
                                                                   sizeof ligne.Semaines)));
        item->setData(Qt::UserRole + 1, choisissable);
        item->setData(Qt::DecorationRole, QVariant());
        // An item has one icon, so the tick of the chosen period takes the place of its colour
        // swatch.
        item->setIcon(choisie ? ffu::Coche(true) : ffu::Pastille(ligne.Couleur, choisissable));
        if (!choisissable)
            item->setForeground(Qt::gray);
        const int32_t premiere = TMethodesDomaine::PremiereSemaine(ligne.Semaines);
        int32_t derniere = premiere;
        // The scan goes on past gaps, so derniere ends on the highest week of the set, up to 52.
        for (int32_t s = premiere; s <= 52; ++s)
            if (ligne.Semaines.Contient(s))
                derniere = s;
        const double debut = InfosBase().DateDebutAnnee;
        // Weeks count from 1. A period of weeks 3 to 5 runs from debut + 14 to debut + 34, which
        // is 21 days with both ends included.
        item->setToolTip(QString::fromStdString(LibelleLigne(ligne) + " (" +
                                                DateToStr(debut + 7.0 * (premiere - 1)) + " - " +
                                                DateToStr(debut + 7.0 * derniere - 1) + ") "));
        return 0;
    });
}

// The header chooses the whole year, another row its own weeks. A click on a closed period, or in
// the list of a rank without a calendar, leaves the previous choice in place.
void TFicheChoixOptionsFusion::ClicPeriode(int32_t rang, int32_t ligne)
{
    QListWidget* liste = rang == 1 ? ListePeriodesCalendrier1 : ListePeriodesCalendrier2;
    const uint32_t calendrier = FCalendriers[size_t(rang - 1)];
    if (ligne < 0 || ligne >= liste->count() || calendrier == 0)
        return;
    if (ligne == 0) {
        FCalendrier = calendrier;
        FSemaines = TypeDomaineHebdomadaire::Toutes();
    } else {
        QListWidgetItem* item = liste->item(ligne);
        // The grey text does not stop the row from sending clicks, so the refusal is made here.
        if (!item->data(Qt::UserRole + 1).toBool())
            return;
        const QByteArray octets = item->data(Qt::UserRole).toByteArray();
        TypeDomaineHebdomadaire semaines{};
        // The weeks are copied out before the lists are rebuilt, because clear() deletes the item.
        // The smaller of the two sizes bounds the copy.
        std::memcpy(&semaines, octets.constData(), std::min<size_t>(sizeof semaines, size_t(octets.size())));
        FCalendrier = calendrier;
        FSemaines = semaines;
    }
    RemplirPeriodes(1);
    RemplirPeriodes(2);
    MettreAJourBoutonFusionner();
}

// Rebuilds one session list and its box from FCoches. Without eligible sessions both are hidden,
// which lets Disposer give their place to the other kind.
void TFicheChoixOptionsFusion::RemplirSessions(int32_t numero)
{
    QListWidget* liste = numero == 0 ? ListeSessionsConseils : ListeSessionsRencontres;
    TQxSkinCheckBox* caseCochee = numero == 0 ? CBConseils : CBRencontres;
    const std::vector<uint32_t>& eligibles = numero == 0 ? FChoix.ConseilsEligibles : FChoix.RencontresEligibles;
    const std::vector<uint32_t>& coches = FCoches[size_t(numero)];
    liste->clear();
    liste->setVisible(!eligibles.empty());
    caseCochee->setVisible(!eligibles.empty());
    if (eligibles.empty())
        return;
    // Comparing the sizes is enough because FCoches holds eligible sessions without adding one
    // twice: it is filled from that list, or by a click that first looks for the session.
    auto* tete = new QListWidgetItem(ffu::Coche(coches.size() == eligibles.size()),
                                     TexteTraduit(numero == 0 ? "FicChoixOptionsFusionTous" : "FicChoixOptionsFusionToutes"),
                                     liste);
    QFont gras = tete->font();
    gras.setBold(true);
    tete->setFont(gras);
    std::vector<TSessionFusion> sessions;
    {
        const auto& c = CrochetsDeLaFusion();
        // The session dates are read with the source base current, unlike the calendars and
        // establishments. An empty hook leaves the details out.
        BaseCouranteGuard courante(FChoix.Source);
        if (numero == 0 && c.SessionsConseils)
            sessions = c.SessionsConseils();
        if (numero == 1 && c.SessionsRencontres)
            sessions = c.SessionsRencontres();
    }
    for (uint32_t session : eligibles) {
        // A number absent from the hook's answer keeps its row, with 0 as dates, so the rows stay
        // in step with eligibles for ClicSession.
        const auto s = std::find_if(sessions.begin(), sessions.end(),
                                    [session](const TSessionFusion& x) { return x.Numero == session; });
        const double debut = s == sessions.end() ? 0 : s->Debut, fin = s == sessions.end() ? 0 : s->Fin;
        const std::string nom = std::to_string(session);
        const std::string texte =
            numero == 0 ? TraduireCleFormat("FicChoixOptionsFusionLibelleSessionConseil",
                                            {nom, DateToStr(debut), DateToStr(fin)})
                        : TraduireCleFormat("FicChoixOptionsFusionLibelleSessionRencontre", {nom, DateToStr(debut)});
        const bool coche = std::find(coches.begin(), coches.end(), session) != coches.end();
        new QListWidgetItem(ffu::Coche(coche), QString::fromStdString(texte), liste);
    }
    // The box is ticked from the first chosen session on, while the header's tick needs the full
    // list.
    caseCochee->SetChecked(!coches.empty());
}

// Row n stands for eligibles[n - 1]. With 3 sessions, rows 0 to 3 are valid, hence the test with >
// rather than >=.
void TFicheChoixOptionsFusion::ClicSession(int32_t numero, int32_t ligne)
{
    const std::vector<uint32_t>& eligibles = numero == 0 ? FChoix.ConseilsEligibles : FChoix.RencontresEligibles;
    std::vector<uint32_t>& coches = FCoches[size_t(numero)];
    if (ligne < 0 || ligne > int32_t(eligibles.size()))
        return;
    if (ligne == 0) {
        // The header empties a full selection and completes a partial or empty one.
        if (coches.size() == eligibles.size())
            coches.clear();
        else
            coches = eligibles;
    } else {
        const uint32_t session = eligibles[size_t(ligne - 1)];
        const auto it = std::find(coches.begin(), coches.end(), session);
        if (it == coches.end())
            coches.push_back(session);
        else
            coches.erase(it);
    }
    RemplirSessions(numero);
}

// Ticking the box with nothing chosen takes the whole eligible list, while a selection already
// made is kept. Unticking it empties the selection. The rebuild then brings the rows and the box
// into line.
void TFicheChoixOptionsFusion::ClicCaseSessions(int32_t numero)
{
    TQxSkinCheckBox* caseCochee = numero == 0 ? CBConseils : CBRencontres;
    std::vector<uint32_t>& coches = FCoches[size_t(numero)];
    if (caseCochee->Checked()) {
        if (coches.empty())
            coches = numero == 0 ? FChoix.ConseilsEligibles : FChoix.RencontresEligibles;
    } else {
        coches.clear();
    }
    RemplirSessions(numero);
}

void TFicheChoixOptionsFusion::ClicAjouterCours() { MettreAJourBoutonFusionner(); }

// Enables the button once the case's question is answered: the box for CalendriersDifferents, a
// calendar with a non-empty week set for CalendriersDestination. Another case asks nothing and
// leaves it enabled.
void TFicheChoixOptionsFusion::MettreAJourBoutonFusionner()
{
    bool actif = true;
    if (FCas == EtatFusion::CalendriersDifferents)
        actif = CBAjouterCours->Checked();
    else if (FCas == EtatFusion::CalendriersDestination)
        actif = FCalendrier != 0 && !FSemaines.EstVide();
    BtnFusionner->setEnabled(actif);
}

// Sizes the lists and their panels, stacks the panels that are not hidden and fits the dialog
// around them. It runs once, after the lists are filled; later clicks change icons and not the
// number of rows, so the layout still fits.
void TFicheChoixOptionsFusion::Disposer()
{
    const int32_t gauche = 5, ecart = 10, largeurListe = (ffu::LargeurPanneau - ffu::Ecart) / 2;
    if (!PanelChoixPeriode->isHidden()) {
        const bool seconde = ListePeriodesCalendrier2->count() > 1;
        ffu::AjusterListe(ListePeriodesCalendrier1, 0, 92, largeurListe, 240);
        ListePeriodesCalendrier2->setVisible(seconde);
        if (seconde)
            ffu::AjusterListe(ListePeriodesCalendrier2, largeurListe + ffu::Ecart, 92, largeurListe, 240);
        // QRect::bottom is the last pixel inside, top + height - 1, hence the + 1 when it becomes
        // a height.
        const int32_t bas = std::max(ListePeriodesCalendrier1->geometry().bottom(),
                                     seconde ? ListePeriodesCalendrier2->geometry().bottom() : 0);
        PanelChoixPeriode->resize(ffu::LargeurPanneau, bas + 1);
    }
    if (!PanelAutresDonnees->isHidden()) {
        int32_t y = 22;
        if (!PanelAbsence->isHidden()) {
            PanelAbsence->move(0, y);
            y += 26;
        }
        if (!PanelListesSessions->isHidden()) {
            // x advances only past a list that is shown, so a lone meetings list takes the left
            // half. With the absences row and one list of 3 sessions, the list is 4 * 18 + 4 = 76
            // high, bas is 96 and the whole panel 22 + 26 + 96 = 144.
            int32_t x = 0, bas = 0;
            for (int32_t numero = 0; numero < 2; ++numero) {
                QListWidget* liste = numero == 0 ? ListeSessionsConseils : ListeSessionsRencontres;
                TQxSkinCheckBox* caseCochee = numero == 0 ? CBConseils : CBRencontres;
                if (liste->isHidden())
                    continue;
                caseCochee->setGeometry(x, 0, largeurListe, 18);
                ffu::AjusterListe(liste, x, 20, largeurListe, 160);
                bas = std::max(bas, liste->geometry().bottom() + 1);
                x += largeurListe + ffu::Ecart;
            }
            PanelListesSessions->setGeometry(0, y, ffu::LargeurPanneau, bas);
            y += bas;
        }
        PanelAutresDonnees->resize(ffu::LargeurPanneau, y);
    }
    int32_t y = ecart;
    // The order here is the order on screen. With the date panel alone, y goes from 10 to 10 + 94
    // + 10 = 114, and the client height becomes 114 + 26 + 10 = 150.
    for (QWidget* panneau : {PanelDateIncompatibles, PanelChoixPeriode, PanelAutresDonnees, PanelEtablissement}) {
        if (panneau->isHidden())
            continue;
        panneau->move(gauche, y);
        y += panneau->height() + ecart;
    }
    // The buttons span 215 to 335 and 345 to 465, which is the panels' right edge.
    BtnFusionner->setGeometry(gauche + ffu::LargeurPanneau - 250, y, 120, 26);
    BtnAnnuler->setGeometry(gauche + ffu::LargeurPanneau - 120, y, 120, 26);
    SetClientWidth(ffu::LargeurPanneau + 2 * gauche);
    SetClientHeight(y + 26 + ecart);
}

// Copies the fields and leaves the closing to the button. CBAjouterCours is not recorded; its part
// is to unlock the merge button.
void TFicheChoixOptionsFusion::Valider()
{
    FChoix.AvecAbsences = CBAbsences->Checked();
    FChoix.Calendrier = FCalendrier;
    FChoix.Semaines = FSemaines;
    FChoix.ConseilsCoches = FCoches[0];
    FChoix.RencontresCoches = FCoches[1];
    FChoix.CodeEtablissement = FCodeEtablissement;
}

// Installs the functions through which the merge opens its windows, so it has to run before a
// merge needs them. ChoisirOptions returns true for an accepted dialog; after a cancel the dialog
// has left the record as it received it.
void InscrireFenetresFusion()
{
    VOK_UNITE_INSCRITE();
    auto& c = CrochetsDeLaFusion();
    c.ChoisirOptions = [](TChoixOptionsFusion& choix) {
        auto fiche = CreerFicheHabillee<TFicheChoixOptionsFusion>(choix);
        return fiche->exec() == QDialog::Accepted;
    };
    c.CreerRapportFusion = [](TypeTransfertBases& transfert) { CreerRapportFusion(transfert); };
    c.AfficherRapportFusion = [] { AfficherRapportFusion(); };
    c.LibererRapportFusion = [] { LibererRapportFusion(); };
}
