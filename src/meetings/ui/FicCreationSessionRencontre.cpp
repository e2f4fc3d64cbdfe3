/*
 * Lets the user edit a copy of a session's values and writes them only after the dialog has closed
 * with OK. The constructor loads FCopie, the handlers of the controls change it, and the two
 * functions at the end pass it either to the creation or to AppliquerChangementSession. Name and
 * day problems are kept as separate bits in FErreurs, and the button refuses to close the dialog
 * while one is set. The start and the length are in minutes, and each takes its upper limit from
 * the other. The three value panels are entered in place through Saisir, which runs one entry at a
 * time.
 */
#include "meetings/ui/FicCreationSessionRencontre.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/CommandesRencontres.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/JoursOuvres.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fic_creation_session_rencontre {

// Client width of the dialog; the right-hand controls are placed back from it, so they move when
// it changes.
constexpr int32_t Largeur = 420;

QLabel* Etiquette(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setGeometry(x, y, largeur, 18);
    return l;
}

TQxbsSkinPanelEdit* PanneauValeur(QWidget* parent, const char* nom, int32_t x, int32_t y)
{
    auto* p = new TQxbsSkinPanelEdit(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->SetAlignment(TAlignment::taRightJustify);
    p->setFocusPolicy(Qt::StrongFocus);
    p->setGeometry(x, y, 70, 18);
    return p;
}

QString TexteMinutes(int32_t minutes) { return QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(minutes)); }

QString TexteDureeRencontre(int32_t minutes) { return QString::number(minutes) + QStringLiteral(" mn"); }

// In the same order as the items of ComboPeriode, so an index in the combo is an index here. It is
// shared by the dialogs and filled by the constructor when there are calendars.
std::vector<uint32_t> Periodes;

} // namespace fic_creation_session_rencontre
namespace fcsr = fic_creation_session_rencontre;

TValeursSessionRencontre ValeursSessionRencontre(uint32_t session)
{
    TValeursSessionRencontre v;
    if (session == 0 || !ExisteSession(session)) {
        // A session that no longer exists is treated like 0. Libelle stays empty, so the dialog's
        // button is disabled until a name is typed.
        TSessionRencontre s{};
        InitialiserSessionRencontre(s);
        v.Jour = s.Jour;
        v.DebutSession = s.DebutSession;
        v.Duree = s.Duree;
        v.Periode = s.Periode;
        v.DureeRencontre = s.DureeRencontre;
        return v;
    }
    v.Libelle = LibelleSession(session);
    v.Jour = JourSession(session);
    v.DebutSession = DebutDeSession(session);
    v.Duree = DureeSession(session);
    v.Periode = PeriodeSession(session);
    v.DureeRencontre = DureeRencontreSession(session);
    return v;
}

uint8_t ErreursJourSession(double jour)
{
    // The closed day is tested first, so a holiday that falls on a closed day reports JourFerme
    // alone.
    if (ValeurJourDeDate(JoursOuvresDeBase(-1), jour) == 0)
        return ErreurSessionRencontre::JourFerme;
    return EstJourFerie(jour) ? ErreurSessionRencontre::JourFerie : 0;
}

bool NomSessionPris(const std::string& libelle, uint32_t session)
{
    // An empty name is never reported as taken; the dialog bars it by disabling its button.
    void* table = cadre::Handle(TableSessionRencontre);
    if (table == nullptr || libelle.empty())
        return false;
    // The name index compares as the base does (French collation, case and accents ignored).
    XiPositionGuard garde(table);
    // The search leaves the table on the record it found, and that record's number is compared
    // with the session. A session therefore does not clash with its own name, and with 0 any match
    // counts.
    return ChercherSessionDeLibelle(libelle) && XiNumeroCourant(table) != session;
}

bool AppliquerChangementSession(uint32_t session, const TValeursSessionRencontre& n)
{
    if (cadre::ModeConsultation() || !ExisteSession(session))
        return false;
    void* table = cadre::Handle(TableSessionRencontre);
    XiPositionGuard garde(table);
    // Values before any write. The comparisons below use this snapshot, so an earlier step cannot
    // hide a difference from a later one.
    const TValeursSessionRencontre a = ValeursSessionRencontre(session);
    // A session from 480 lasting 240 ends at 720. A new span from 450 lasting 300 ends at 750 and
    // contains it; one from 510 lasting 240 does not, because it starts later.
    const bool contient = n.DebutSession <= a.DebutSession && a.DebutSession + a.Duree <= n.DebutSession + n.Duree;
    const bool risque = NombreRencontresPlacees(session) != 0 &&
        (n.DebutSession != a.DebutSession || n.Duree != a.Duree) && !contient;
    // Asked before the first write, so any answer other than Yes leaves the session whole,
    // including its name and day.
    if (risque && AfficherMessage(PreferencesUtilisateur().AfficherConfirmations,
                                  TraduireCle("FicCreationSessionRencontreRisqueDepositionnement"), "", true, 0,
                                  BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return false;
    // Gathered with |=, which still calls each later step once one has succeeded; || would skip
    // them.
    bool change = false;
    // The name and meeting length modifiers take no session number and work on the current record.
    // The session is therefore looked up again just before each, since the calls in between may
    // move the table. If it is not found, that change is skipped.
    const auto courante = [session] { return AccesSessionRencontre::Chercher(session); };
    if (n.Libelle != a.Libelle && courante())
        change |= ModifierLibelleSession(n.Libelle);
    // Jour is a double, so only whole days are compared; a difference in the fraction alone writes
    // nothing.
    if (std::floor(n.Jour) != std::floor(a.Jour))
        change |= ModifierJourSessionN(session, std::floor(n.Jour));
    // The new start with the new length: the minutes kept are those of the new span.
    if (n.DebutSession != a.DebutSession)
        change |= ChangerDebutSession(session, n.DebutSession, n.Duree, !contient);
    if (n.Duree != a.Duree)
        change |= ChangerDureeSession(session, n.Duree);
    if (n.DureeRencontre != a.DureeRencontre && courante())
        change |= ModifierDureeRencontreSession(n.DureeRencontre);
    // 0 stands for no period and is not written over an existing one.
    if (n.Periode != a.Periode && n.Periode != 0)
        change |= ModifierPeriodeSessionN(session, n.Periode);
    return change;
}

TFicheCreationSessionRencontre::TFicheCreationSessionRencontre(uint8_t mode, QWidget* owner)
    : TQxSkinFormArrondie(owner), FMode(mode)
{
    using namespace fcsr;
    setObjectName(QStringLiteral("FicheCreationSessionRencontre"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    LabelNom = Etiquette(zone, "FicCreationSessionRencontreNom", 10, 12, 60);
    EditLibelle = new TQxbsSkinEdit(zone);
    EditLibelle->setObjectName(QStringLiteral("EditLibelle"));
    EditLibelle->setGeometry(80, 10, Largeur - 90, 17);
    EditLibelle->setMaxLength(LongueurLibelleSession);
    LabelJour = Etiquette(zone, "FicCreationSessionRencontreJour", 10, 40, 60);
    CalendrierSession = new TQxbsSkinMonthCalendar(zone);
    CalendrierSession->setObjectName(QStringLiteral("CalendrierSession"));
    CalendrierSession->setGeometry(80, 38, 200, 160);
    LabelHeure = Etiquette(zone, "FicCreationSessionRencontreHeure", 10, 210, 200);
    PanelDebutSession = PanneauValeur(zone, "PanelDebutSession", Largeur - 80, 210);
    LabelDuree = Etiquette(zone, "FicCreationSessionRencontreDuree", 10, 234, 200);
    PanelDureeSession = PanneauValeur(zone, "PanelDureeSession", Largeur - 80, 234);
    LabelDureeRencontre = Etiquette(zone, "FicCreationSessionRencontreDureeRencontre", 10, 258, 300);
    PanelDureeRencontre = PanneauValeur(zone, "PanelDureeRencontre", Largeur - 80, 258);
    LabelPeriode = Etiquette(zone, "FicCreationSessionRencontrePeriode", 10, 284, 100);
    ComboPeriode = new TQxbsSkinComboBox(zone);
    ComboPeriode->setObjectName(QStringLiteral("ComboPeriode"));
    ComboPeriode->setGeometry(120, 282, Largeur - 130, 17);

    BtnAnnuler = CreerBoutonDialogue(zone, TBoutonDialogue::Annuler, TexteTraduit("FicCreationSessionRencontreAnnuler"),
                                     QRect(Largeur - 180, 314, 80, 25));
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnValider = new TQxbsSkinButton(zone);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->setGeometry(Largeur - 90, 314, 80, 25);
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    SetClientWidth(Largeur);
    SetClientHeight(348);

    // The values: the current session's for a change, a new session's defaults for a creation.
    FCopie = ValeursSessionRencontre(mode == 0 ? 0 : SessionRencontreCourante());
    if (NombreDeCalendriers() != 0) {
        std::vector<std::string> textes;
        PeriodesSessionRencontre(Periodes, textes);
        const QSignalBlocker bloque(ComboPeriode);
        for (const std::string& t : textes)
            ComboPeriode->addItem(QString::fromStdString(t));
        const auto it = std::find(Periodes.begin(), Periodes.end(), FCopie.Periode);
        // A period missing from the list shows no item, and FCopie keeps its value until the user
        // picks another.
        ComboPeriode->setCurrentIndex(it == Periodes.end() ? -1 : int(it - Periodes.begin()));
    } else {
        // Without calendars there is nothing to choose, and FCopie keeps the period it was loaded
        // with.
        LabelPeriode->hide();
        ComboPeriode->hide();
    }
    BtnValider->setEnabled(false);
    // The minimum is lowered to 0 before the maximum is set, so the range cannot be inverted
    // between the two calls. The date comes last, once its bounds stand.
    CalendrierSession->SetDateMin(0);
    CalendrierSession->SetDateMax(DerniereDate());
    CalendrierSession->SetDateMin(PremiereDate());
    CalendrierSession->SetDate(FCopie.Jour);

    SetCaption(TexteTraduit(mode != 0 ? "FicCreationSessionRencontreTitreModif" : "FicCreationSessionRencontreTitre"));
    BtnValider->SetCaption(
        TexteTraduit(mode != 0 ? "FicCreationSessionRencontreValider" : "FicCreationSessionRencontreCreer"));
    {
        const QSignalBlocker bloque(EditLibelle);
        EditLibelle->setText(QString::fromStdString(FCopie.Libelle));
    }
    // A change starts with the session's name, so it can be validated at once; a creation has to
    // wait for one.
    BtnValider->setEnabled(!FCopie.Libelle.empty());
    AfficherValeurs();
    // Called directly so that the first day shown is checked too: a default day that is closed
    // counts as an error before any click.
    CalendrierSessionClick();

    // Connected only after the controls hold their first values, so loading them does not run the
    // handlers.
    connect(EditLibelle, &QLineEdit::textChanged, this, [this] { EditLibelleChange(); });
    connect(EditLibelle, &QLineEdit::returnPressed, this, [this] {
        if (BtnValider->isEnabled())
            BtnValider->setFocus();
    });
    connect(ComboPeriode, &QComboBox::currentIndexChanged, this, [this] { ComboPeriodeChange(); });
    CalendrierSession->OnClick = [this](QObject*) { CalendrierSessionClick(); };
    CalendrierSession->OnNumberClick = CalendrierSession->OnClick;
    for (TQxbsSkinPanelEdit* p : {PanelDebutSession, PanelDureeSession, PanelDureeRencontre})
        p->installEventFilter(this);
}

void TFicheCreationSessionRencontre::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // Giving the focus to a value panel opens its entry through eventFilter, so modes 1 to 3 begin
    // with that entry. A disabled panel is skipped, for example the start of a session that fills
    // the whole day.
    QWidget* focus = FMode == 1 ? static_cast<QWidget*>(PanelDebutSession)
                   : FMode == 2 ? static_cast<QWidget*>(PanelDureeSession)
                   : FMode == 3 ? static_cast<QWidget*>(PanelDureeRencontre)
                                : static_cast<QWidget*>(EditLibelle);
    if (focus->isEnabled())
        focus->setFocus();
}

bool TFicheCreationSessionRencontre::eventFilter(QObject* objet, QEvent* e)
{
    auto* panel = qobject_cast<TQxbsSkinPanelEdit*>(objet);
    if (panel != nullptr && e->type() == QEvent::MouseButtonRelease)
        EntrerEnEdition(panel);
    else if (panel != nullptr && e->type() == QEvent::FocusIn && !FEnSaisie)
        // Out of the focus event: the entry runs a loop of its own.
        QTimer::singleShot(0, panel, [this, panel] {
            // The focus may have moved on before the timer fires, and the entry must then not
            // open. With the panel as context, the call is dropped if the panel is destroyed
            // first.
            if (panel->hasFocus())
                Saisir(panel);
        });
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

void TFicheCreationSessionRencontre::EntrerEnEdition(TQxbsSkinPanelEdit* panel)
{
    // A click while an entry is open only ends it.
    if (TerminerSaisieEnCours(false))
        return;
    // A panel without the focus only needs to receive it, since FocusIn then opens the entry;
    // calling Saisir here as well would request it twice.
    if (panel->hasFocus())
        Saisir(panel);
    else
        panel->setFocus();
}

void TFicheCreationSessionRencontre::Saisir(TQxbsSkinPanelEdit* panel)
{
    // The entry runs its own event loop, so clicks and focus changes can arrive while it is open.
    // FEnSaisie stops them from starting a second one.
    if (FEnSaisie || !panel->isEnabled())
        return;
    FEnSaisie = true;
    QRect zone = panel->rect();
    panel->ZoneEdition(0, zone);
    if (panel == PanelDebutSession) {
        int32_t valeur = FCopie.DebutSession;
        if (SaisirDuree(panel, zone, true, false, false, 0, 0, MinutesParJour - FCopie.Duree, valeur))
            FixerDebut(valeur);
    } else if (panel == PanelDureeSession) {
        int32_t valeur = FCopie.Duree;
        if (SaisirDuree(panel, zone, true, false, false, 0, 30, MinutesParJour - FCopie.DebutSession, valeur))
            FixerDuree(valeur);
    } else {
        std::string texte = std::to_string(FCopie.DureeRencontre);
        TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
        // An emptied entry counts as 0, as does text that toInt cannot read, and
        // FixerDureeRencontre refuses 0 with its message.
        if (SaisirTexte(panel, TypeDonnee::Entier, zone, 6, true, false, false, ToucheValidationRetour, fin, texte))
            FixerDureeRencontre(texte.empty() ? 0 : QString::fromStdString(texte).toInt());
    }
    FEnSaisie = false;
    FocaliserApresSaisie();
}

void TFicheCreationSessionRencontre::FocaliserApresSaisie()
{
    // The button is disabled only while the name is empty, so the focus then goes to the field
    // that still has to be filled.
    if (BtnValider->isEnabled())
        BtnValider->setFocus();
    else
        EditLibelle->setFocus();
}

void TFicheCreationSessionRencontre::AfficherValeurs()
{
    PanelDebutSession->SetCaption(fcsr::TexteMinutes(FCopie.DebutSession));
    PanelDureeSession->SetCaption(fcsr::TexteMinutes(FCopie.Duree));
    PanelDureeRencontre->SetCaption(fcsr::TexteDureeRencontre(FCopie.DureeRencontre));
    // The length can be entered only if more than its minimum of 30 remains after the start: at
    // 23:30 exactly 30 are left and there is nothing to choose. Likewise, a session as long as the
    // day can only start at 0.
    PanelDureeSession->setEnabled(MinutesParJour - FCopie.DebutSession > 30);
    PanelDebutSession->setEnabled(FCopie.Duree != MinutesParJour);
}

void TFicheCreationSessionRencontre::FixerDebut(int32_t debut)
{
    // 487 becomes 485. The upper limit keeps the end within the day: a length of 240 allows a
    // start no later than 1200, which is 20:00.
    FCopie.DebutSession = std::clamp(debut - debut % 5, 0, MinutesParJour - FCopie.Duree);
    AfficherValeurs();
}

void TFicheCreationSessionRencontre::FixerDuree(int32_t duree)
{
    // Adding 4 before the integer division rounds up and leaves multiples of 5 alone: 52 gives 56
    // / 5 * 5 = 55, and 50 gives 54 / 5 * 5 = 50.
    const int32_t arrondie = (duree + 4) / 5 * 5;
    // std::clamp needs an upper bound that is not below the lower one. A start at 1420 leaves only
    // 20, so the inner max raises the bound to 30.
    FCopie.Duree = std::clamp(arrondie, 30, std::max(30, MinutesParJour - FCopie.DebutSession));
    AfficherValeurs();
}

bool TFicheCreationSessionRencontre::FixerDureeRencontre(int32_t duree)
{
    // 3 and 30 are both accepted. A refused value leaves FCopie and the panel as they were.
    if (duree > 30 || duree < 3) {
        AfficherMessage(true, TraduireCle("FicListeSessionRencontreinfosDuree"),
                        TraduireCle("FicListeSessionRencontreModificationImpossible"), true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    // This message only informs, and the new length is taken whatever happens. It appears when the
    // value really changes in an existing session that already has meetings.
    if (duree != FCopie.DureeRencontre && FMode != 0 && NombreRencontresDeLaSession(SessionRencontreCourante()) != 0)
        AfficherMessage(true, TraduireCle("FicListeSessionRencontreCetteNouvelleDuree"), "", true, 0,
                        BoutonsMessage::OK, 0);
    FCopie.DureeRencontre = duree;
    AfficherValeurs();
    return true;
}

// Replaces the whole set, so each caller passes the bits of the other checks along with its own.
void TFicheCreationSessionRencontre::MettreAJourErreurs(uint8_t erreurs) { FErreurs = erreurs; }

void TFicheCreationSessionRencontre::EditLibelleChange()
{
    FCopie.Libelle = EditLibelle->text().trimmed().left(LongueurLibelleSession).toStdString();
    // A creation passes 0, so any session with this name counts; a change leaves out the session
    // being edited.
    const bool pris = NomSessionPris(FCopie.Libelle, FMode == 0 ? 0 : SessionRencontreCourante());
    MettreAJourErreurs(pris ? uint8_t(FErreurs | ErreurSessionRencontre::NomPris)
                            : uint8_t(FErreurs & ~ErreurSessionRencontre::NomPris));
    // Only an empty name disables the button, and one made of spaces is empty once trimmed. A
    // taken name leaves it enabled so that the click can say why it is refused.
    BtnValider->setEnabled(!FCopie.Libelle.empty());
}

void TFicheCreationSessionRencontre::CalendrierSessionClick()
{
    FCopie.Jour = std::floor(CalendrierSession->Date());
    const uint8_t jour = ErreurSessionRencontre::JourFerme | ErreurSessionRencontre::JourFerie;
    // Both day bits are cleared before the new day's are added, and the name bit is kept. With
    // NomPris and JourFerme set (3), moving to a holiday on an open day gives 1, then 5.
    MettreAJourErreurs(uint8_t((FErreurs & ~jour) | ErreursJourSession(FCopie.Jour)));
}

void TFicheCreationSessionRencontre::ComboPeriodeChange()
{
    const int i = ComboPeriode->currentIndex();
    // An index of -1, when no item is selected, leaves the period unchanged.
    if (i >= 0 && size_t(i) < fcsr::Periodes.size())
        FCopie.Periode = fcsr::Periodes[size_t(i)];
}

void TFicheCreationSessionRencontre::BtnValiderClick()
{
    // One message at a time, the name first: with a taken name on a holiday, the holiday is
    // reported only once the name has been changed.
    const char* cle = (FErreurs & ErreurSessionRencontre::NomPris) != 0     ? "FicRessoNomDejaDansListe"
                    : (FErreurs & ErreurSessionRencontre::JourFerme) != 0 ? "FicCreationSessionRencontreDateNeCorrespondPas"
                    : (FErreurs & ErreurSessionRencontre::JourFerie) != 0 ? "FicCreationSessionRencontreDateFerie"
                                                                          : nullptr;
    if (cle == nullptr) {
        // Only ends exec with OK; the function that opened the dialog does the writing.
        done(ResultatMessage::OK);
        return;
    }
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::OK, 0);
}

bool CreerSessionRencontreParDialogue()
{
    if (cadre::ModeConsultation())
        return false;
    TFicheCreationSessionRencontre fiche(0);
    if (fiche.exec() != ResultatMessage::OK)
        return false;
    // Refers to the dialog's own copy, which lives until this function returns.
    const TValeursSessionRencontre& c = fiche.Copie();
    return CreerSessionRencontre(c.Libelle, c.Jour, c.DebutSession, c.Duree, c.DureeRencontre, c.Periode);
}

bool ModifierSessionRencontreParDialogue(uint8_t mode)
{
    // Read before the dialog opens, so the changes go to this session whatever is current when it
    // closes.
    const uint32_t session = SessionRencontreCourante();
    if (cadre::ModeConsultation() || session == 0 || !ExisteSession(session))
        return false;
    TFicheCreationSessionRencontre fiche(mode);
    if (fiche.exec() != ResultatMessage::OK)
        return false;
    // Closing with OK but without a difference, or answering No to the warning, also gives false.
    return AppliquerChangementSession(session, fiche.Copie());
}
