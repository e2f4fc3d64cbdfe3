/*
 * Runs the dialog that creates or edits a council session, and writes the result to the session
 * and hours tables. The window works on a copy of the session record and a table of start and end
 * hours; the drawn day view and the input controls both change that copy through the window's
 * methods. A change of start, length or step goes in a fixed order: rows, then hours, then view
 * size and panels, then lists. The two functions at the end open the window and store its copy
 * only after it closes with OK.
 */
#include "councils/ui/FicSessi.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinHoraireSession.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheAffEleves.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/JoursOuvres.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace fic_sessi {

// Added to the row to tag an end-hour panel: row 3 has tag 3 for its start and 10003 for its end.
// EntrerSaisieHoraire gets both parts back with a modulo and a division.
constexpr int32_t TagFin = 10000;
// 23:59, the last minute an hour may take within its day.
constexpr int32_t MinutesMax = 1439;
constexpr int32_t LargeurGrille = 230, MargeTitres = 44, HauteurTitres = 18;

// Never below 1, because the callers divide by it.
int32_t PlacesParSequenceGrille() { return std::max(InfosBase().NombrePlacesParHeure, 1); }
int32_t SequencesParJour() { return std::max(InfosBase().NombreHeuresParJour, 1); }
// DureeHeure is a fraction of a day. It is rounded, not truncated, because 55/1440 times 1440 may
// come out just under 55.
int32_t MinutesSequence() { return static_cast<int32_t>(std::lround(InfosBase().DureeHeure * 1440)); }
// The whole sequences in 24 hours, at most 24.
int32_t SequencesEnVingtQuatreHeures()
{
    // Sequences of 90 minutes give 16. Sequences of 55 minutes give 26, cut to 24. A length of
    // zero would divide by zero, so it gives 24 directly.
    const int32_t m = MinutesSequence();
    return m <= 0 ? 24 : std::min(24, 1440 / m);
}
QString Duree(double minutes) { return QString::fromStdString(TOutilDuree::MinutesEnChaine(minutes)); }
int32_t Minutes(double horaire) { return static_cast<int32_t>(std::lround(horaire * 1440)); }
QLabel* Etiquette(QWidget* parent, const QString& texte, int x, int y, int largeur)
{
    auto* l = new QLabel(texte, parent);
    l->setGeometry(x, y, largeur, 18);
    return l;
}
// The suffix, such as " :", is added after translation and so stays out of the translated texts.
QString Traduit(const char* cle, const char* suite = "") { return TexteTraduit(cle) + QString::fromUtf8(suite); }
// The long name of the weekday of a date.
QString NomJour(double date)
{
    // DayOfWeek counts from 1 with Sunday first, while the array counts from 0.
    return QString::fromStdString(FormatSettings().LongDayNames[static_cast<size_t>(DayOfWeek(date) - 1) % 7]);
}

} // namespace fic_sessi
namespace fs = fic_sessi;

// ---- The day view

TVueJourneeSession::TVueJourneeSession(TFicheSession& fiche, QWidget* parent) : QWidget(parent), FFiche(fiche)
{
    setObjectName(QStringLiteral("GrilleSession"));
    setMouseTracking(false);
}

int32_t TVueJourneeSession::HauteurLigne() const
{
    // Small grids stretch to about 320 pixels and larger ones keep 10 pixels a row: 8 rows give 40
    // pixels each, 32 rows give 10 and the view scrolls. A row is therefore never under 10 pixels.
    const int32_t lignes = std::max(FFiche.LignesGrille(), 1);
    return lignes * 10 > 318 ? 10 : std::max(320 / lignes, 1);
}

// Gives the top edge of a row, which is also the bottom edge of the row before it. Session limits
// are such edges, not row centres.
int32_t TVueJourneeSession::YDeLigne(int32_t ligne) const { return fs::HauteurTitres + ligne * HauteurLigne(); }

int32_t TVueJourneeSession::LigneDePoint(int32_t y) const
{
    // The inverse of YDeLigne, rounding down. The mouse handlers add half a row first to get the
    // nearest edge: with rows of 40 pixels, y = 120 gives (120 + 20 - 18) / 40 = 3. Points outside
    // the view are brought back to its first or last edge.
    return std::clamp((y - fs::HauteurTitres) / HauteurLigne(), 0, FFiche.LignesVue());
}

void TVueJourneeSession::Dimensionner()
{
    // The height follows LignesVue, so this must run again after each change of step, start or
    // length. The 50 extra pixels on the right hold the clock hours, and the 6 at the bottom leave
    // room for the lower handle.
    setFixedSize(fs::MargeTitres + fs::LargeurGrille + 50, YDeLigne(FFiche.LignesVue()) + 6);
    update();
}

void TVueJourneeSession::paintEvent(QPaintEvent*)
{
    // Painting only reads the window's state. During a drag the session's rows are still the old
    // ones, so the dragged edge comes from LigneGlissee.
    QPainter p(this);
    const TFicheSession& f = FFiche;
    const int32_t s = std::max(f.Pas(), 1);
    const int32_t h = HauteurLigne();
    const int32_t x0 = fs::MargeTitres, largeur = fs::LargeurGrille;
    const int32_t jours = std::max(InfosBase().NombreJours, 1);
    p.fillRect(rect(), palette().window());
    // The timetable day: a column a day, a line a sequence.
    const int32_t lignes = f.LignesGrille();
    p.fillRect(x0, YDeLigne(0), largeur, lignes * h, QColor(0xF0, 0xF0, 0xF0));
    p.setPen(QColor(0x80, 0x80, 0x80));
    for (int32_t j = 0; j <= jours; ++j)
        p.drawLine(x0 + j * largeur / jours, YDeLigne(0), x0 + j * largeur / jours, YDeLigne(lignes));
    // j walks the week from Monday while colonne counts only the open days, so a closed Wednesday
    // leaves no gap between Tuesday and Thursday.
    int32_t colonne = 0;
    for (int32_t j = 0; j < 7 && colonne < jours; ++j) {
        if (!InfosBase().JoursOuvres[static_cast<size_t>(j)])
            continue;
        // The names start on Sunday, hence the shift by one: j = 0 reads entry 1 and j = 6 wraps
        // to entry 0.
        const QString nom = QString::fromStdString(FormatSettings().LongDayNames[static_cast<size_t>(j + 1) % 7]);
        p.drawText(QRect(x0 + colonne * largeur / jours, 0, largeur / jours, fs::HauteurTitres),
                   Qt::AlignCenter, nom.left(3));
        ++colonne;
    }
    // Lines every sequence, below the timetable day too.
    for (int32_t r = 0; r <= f.LignesVue(); r += s)
        p.drawLine(x0, YDeLigne(r), x0 + largeur, YDeLigne(r));
    // The last row is included, since TitreLigne gives that closing edge the end hour of the day.
    for (int32_t r = 0; r <= lignes; r += s) {
        const QString titre = f.TitreLigne(r);
        if (!titre.isEmpty())
            p.drawText(QRect(0, YDeLigne(r) - 8, x0 - 4, 16), Qt::AlignRight | Qt::AlignVCenter, titre);
    }
    // The session day; while a drag runs, the rows it keeps yellow and those it cuts grey.
    int32_t debut = f.LigneDebut(), fin = f.LigneFin();
    if (f.Glissement() == GlissementSession::Debut)
        debut = f.LigneGlissee();
    else if (f.Glissement() == GlissementSession::Fin)
        fin = f.LigneGlissee();
    else if (f.Glissement() == GlissementSession::Journee) {
        // A moved day keeps its length, so its end follows the dragged start.
        debut = f.LigneGlissee();
        fin = debut + f.Copie().DureeParJour;
    }
    const QColor gris(0x80, 0x80, 0x80), jaune(0xFF, 0xFF, 0x00);
    if (f.Glissement() == GlissementSession::Aucun) {
        p.fillRect(x0 + 1, YDeLigne(debut), largeur - 1, (fin - debut) * h, QColor(0xA0, 0xA0, 0xA0));
    } else {
        // The old extent is painted first and the new one over it. In the other order the grey
        // would hide the rows that are kept.
        p.fillRect(x0 + 1, YDeLigne(f.LigneDebut()), largeur - 1, (f.LigneFin() - f.LigneDebut()) * h, gris);
        p.fillRect(x0 + 1, YDeLigne(debut), largeur - 1, (fin - debut) * h, jaune);
    }
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawRect(x0, YDeLigne(debut), largeur, (fin - debut) * h);
    // The handles: 5 pixels on both edges.
    p.fillRect(x0, YDeLigne(debut) - 2, largeur, 5, QBrush(QColor(0x40, 0x40, 0x40), Qt::BDiagPattern));
    p.fillRect(x0, YDeLigne(fin) - 2, largeur, 5, QBrush(QColor(0x40, 0x40, 0x40), Qt::BDiagPattern));
    // The clock hours of the session day at each sequence boundary.
    p.setPen(QColor(0, 0, 0x80));
    // Hours are left out during a drag because the table is only rebuilt on release and would not
    // match the dragged edges.
    for (int32_t k = 0; k * s <= f.Copie().DureeParJour && f.Glissement() == GlissementSession::Aucun; ++k) {
        // No row starts at the closing edge, so it shows the end hour of the row before. With 8
        // rows and a step of 4, the texts are the starts of rows 0 and 4, then the end of row 7.
        const bool derniere = k * s == f.Copie().DureeParJour;
        const int32_t minutes = derniere ? f.MinutesDe(k * s - 1, PositionPlage::Fin) : f.MinutesDe(k * s, 0);
        // 0 marks an hour that is not entered, which leaves the edge without text.
        if (minutes != 0)
            p.drawText(QRect(x0 + largeur + 2, YDeLigne(f.LigneDebut() + k * s) - 8, 46, 16), Qt::AlignLeft,
                       QString::fromStdString(TexteHeureMinute(minutes / 1440.0)));
    }
}

void TVueJourneeSession::mousePressEvent(QMouseEvent* e)
{
    // Checked before the mouse is grabbed: CommencerGlissement also refuses during an entry or a
    // drag, and a grab taken for a refused drag would stay in place.
    if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton) || EntreeEnCours() ||
        FFiche.Glissement() != GlissementSession::Aucun)
        return;
    const int32_t y = static_cast<int32_t>(e->position().y());
    // The edges are tested before the inside, with 3 pixels of tolerance on both sides. Otherwise
    // a press 2 pixels below the top edge would move the whole day instead of its start.
    const int32_t haut = YDeLigne(FFiche.LigneDebut()), bas = YDeLigne(FFiche.LigneFin());
    uint8_t genre = GlissementSession::Aucun;
    if (std::abs(y - haut) <= 3)
        genre = GlissementSession::Debut;
    else if (std::abs(y - bas) <= 3)
        genre = GlissementSession::Fin;
    else if (y > haut && y < bas)
        genre = GlissementSession::Journee;
    if (genre == GlissementSession::Aucun)
        return;
    // The grab keeps moves and the release coming when the pointer leaves the view. It is given
    // back on release, in done() or in the window's destructor.
    grabMouse();
    FFiche.CommencerGlissement(genre, LigneDePoint(y + HauteurLigne() / 2));
}

void TVueJourneeSession::mouseMoveEvent(QMouseEvent* e)
{
    if (FFiche.Glissement() != GlissementSession::Aucun)
        FFiche.PoursuivreGlissement(LigneDePoint(static_cast<int32_t>(e->position().y()) + HauteurLigne() / 2));
}

void TVueJourneeSession::mouseReleaseEvent(QMouseEvent* e)
{
    if (FFiche.Glissement() == GlissementSession::Aucun)
        return;
    // TerminerGlissement does not touch the grab, so it is released here first.
    releaseMouse();
    FFiche.TerminerGlissement(LigneDePoint(static_cast<int32_t>(e->position().y()) + HauteurLigne() / 2));
}

// ---- The window

TFicheSession::TFicheSession(uint8_t cible, uint32_t session, QWidget* owner)
    : TFichePreparee<TQxSkinFormArrondie>(owner), FCible(cible), FCreation(cible == 0), FSession(session)
{
    using namespace fs;
    // The controls are built first, then the working copy is loaded, then the controls are filled
    // from it, and the handlers are connected last.
    setObjectName(QStringLiteral("FicheSession"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    const TypeInfosBase& infos = InfosBase();
    // At most 24 hours of sequences are shown, and the last ones are kept: with 26 sequences of 55
    // minutes, 24 are shown from sequence 2 on. Grid rows count from that first shown sequence, so
    // FPremiereSequence has to be added to reach a place of the real day.
    FSequencesMontrees = std::min(SequencesEnVingtQuatreHeures(), SequencesParJour());
    FPremiereSequence = SequencesParJour() > FSequencesMontrees ? SequencesParJour() - FSequencesMontrees : 0;

    // Settings of the session.
    GroupBoxParametrageSession = new TQxSkinGroupBox(zone);
    GroupBoxParametrageSession->SetCaption(TexteTraduit("FicSessiGroupBoxParametrageSession"));
    GroupBoxParametrageSession->setGeometry(8, 8, 330, 250);
    QWidget* g = GroupBoxParametrageSession;
    Etiquette(g, Traduit("FicSessiNom", " :"), 10, 24, 110);
    EditLibelleSessionConseil = new TQxbsSkinEdit(g);
    EditLibelleSessionConseil->setObjectName(QStringLiteral("EditLibelleSessionConseil"));
    EditLibelleSessionConseil->setGeometry(125, 22, 195, 18);
    EditLibelleSessionConseil->setMaxLength(static_cast<int>(LongueurLibelleSessionConseil));
    Etiquette(g, Traduit("FicSessiDateDebut", " :"), 10, 50, 110);
    DateEditDebut = new TQxbsSkinDateEdit(g);
    DateEditDebut->setObjectName(QStringLiteral("DateEditDebut"));
    DateEditDebut->setGeometry(125, 48, 110, 18);
    Etiquette(g, Traduit("FicSessiDateFin", " :"), 10, 76, 110);
    DateEditFin = new TQxbsSkinDateEdit(g);
    DateEditFin->setObjectName(QStringLiteral("DateEditFin"));
    DateEditFin->setGeometry(125, 74, 110, 18);
    for (TQxbsSkinDateEdit* d : {DateEditDebut, DateEditFin}) {
        // Both dates stay within the school year of the database.
        d->SetMinDate(infos.DateDebutAnnee);
        d->SetMaxDate(infos.DateFinAnnee);
    }
    Etiquette(g, Traduit("FicSessiHoraireDebut", " :"), 10, 102, 110);
    ComboDebutSession = new TQxbsSkinComboBox(g);
    ComboDebutSession->setObjectName(QStringLiteral("ComboDebutSession"));
    ComboDebutSession->setGeometry(125, 100, 110, 18);
    LabelNombreSequences = Etiquette(g, QString(), 10, 128, 200);
    ComboDureeSession = new TQxbsSkinComboBox(g);
    ComboDureeSession->setObjectName(QStringLiteral("ComboDureeSession"));
    ComboDureeSession->setGeometry(210, 126, 50, 18);
    LabelSuiteNbSequences = Etiquette(g, QString(), 10, 150, 310);
    Etiquette(g, TexteTraduit("FicSessiPasHoraireSession"), 10, 176, 310);
    Btn1Place = new TQxSkinRadioButton(g);
    Btn2Places = new TQxSkinRadioButton(g);
    Btn4Places = new TQxSkinRadioButton(g);
    Btn6Places = new TQxSkinRadioButton(g);
    const std::pair<TQxSkinRadioButton*, int32_t> pas[] = {{Btn1Place, 1}, {Btn2Places, 2}, {Btn4Places, 4},
                                                           {Btn6Places, 6}};
    int32_t x = 10;
    for (const auto& [bouton, a] : pas) {
        bouton->setObjectName(QStringLiteral("Btn%1Place%2").arg(a).arg(a == 1 ? "" : "s"));
        bouton->setGeometry(x, 198, 75, 18);
        bouton->SetGroupeIndex(1);
        // The init capture gives the handler its own copy of the step, as C++17 does not let a
        // lambda capture a structured binding by name.
        bouton->OnClick = [this, a = a](QObject*) { BtnMinuteClic(a); };
        x += 78;
    }

    // The councils.
    GroupBoxDureeSession = new TQxSkinGroupBox(zone);
    GroupBoxDureeSession->SetCaption(TexteTraduit("FicSessiGroupBoxDureeSession"));
    GroupBoxDureeSession->setGeometry(8, 264, 330, 80);
    Etiquette(GroupBoxDureeSession, TexteTraduit("FicSessiDureeParDefaut"), 10, 24, 200);
    ComboDureeConseil = new TQxbsSkinComboBox(GroupBoxDureeSession);
    ComboDureeConseil->setObjectName(QStringLiteral("ComboDureeConseil"));
    ComboDureeConseil->setGeometry(225, 22, 95, 18);
    LabelNbMaxConseils = Etiquette(GroupBoxDureeSession, TexteTraduit("FicSessiNbMaxConseils"), 10, 50, 210);
    LabelNbMaxConseils->setToolTip(TexteTraduit("FicSessiHintNbMaxConseils"));
    PanelNbMaxConseils = new TQxbsSkinPanelEdit(GroupBoxDureeSession);
    PanelNbMaxConseils->setObjectName(QStringLiteral("PanelNbMaxConseils"));
    PanelNbMaxConseils->SetAlignment(TAlignment::taRightJustify);
    PanelNbMaxConseils->setFocusPolicy(Qt::StrongFocus);
    PanelNbMaxConseils->setGeometry(225, 48, 50, 18);
    // The shared event filter opens the entry when this panel takes the focus, as it does for the
    // hour panels.
    PanelNbMaxConseils->installEventFilter(this);

    // The day view.
    GroupBoxSession = new TQxSkinGroupBox(zone);
    GroupBoxSession->SetCaption(TexteTraduit("FicSessiSaisieHoraires"));
    GroupBoxSession->setGeometry(346, 8, 360, 450);
    ScrollBoxSession = new TQxbsSkinScrollBox(GroupBoxSession);
    ScrollBoxSession->setObjectName(QStringLiteral("ScrollBoxSession"));
    ScrollBoxSession->setGeometry(6, 20, 348, 424);
    GrilleSession = new TVueJourneeSession(*this, nullptr);
    ScrollBoxSession->setWidget(GrilleSession);

    // The hours entry.
    GroupBoxHoraires = new TQxSkinGroupBox(zone);
    GroupBoxHoraires->SetCaption(TexteTraduit("FicSessiGroupBoxHoraires"));
    GroupBoxHoraires->setGeometry(714, 8, 170, 450);
    // The text is the weekday of the first date of the year, whatever day the field's name
    // suggests.
    LabelLundi = Etiquette(GroupBoxHoraires, NomJour(infos.DateDebutAnnee), 10, 20, 150);
    CheckRepercuter = new TQxSkinCheckBox(GroupBoxHoraires);
    CheckRepercuter->setObjectName(QStringLiteral("CheckRepercuter"));
    CheckRepercuter->SetCaption(TexteTraduit("FicSessiSansRepercussion"));
    CheckRepercuter->SetWordWrap(true);
    CheckRepercuter->setGeometry(10, 40, 155, 32);
    ScrollBoxHoraires = new TQxbsSkinScrollBox(GroupBoxHoraires);
    ScrollBoxHoraires->setObjectName(QStringLiteral("ScrollBoxHoraires"));
    ScrollBoxHoraires->setGeometry(6, 76, 158, 368);

    BtnAnnuler = CreerBoutonDialogue(zone, TBoutonDialogue::Annuler, TexteTraduit("FicSessiBtnAnnuler"),
                                     QRect(692, 466, 90, 25));
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnFermer =
        CreerBoutonDialogue(zone, TBoutonDialogue::Valider, TexteTraduit(FCreation ? "FicSessiCreer" : "FicSessiValider"),
                            QRect(790, 466, 90, 25));
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->OnClick = [this](QObject*) { BtnFermerClick(); };
    SetClientWidth(892);
    SetClientHeight(500);
    SetCaption(TexteTraduit(FCreation ? "FicSessiTitre" : "FicSessiTitreModif"));

    // The working copy.
    const int32_t t = PlacesParSequenceGrille();
    if (FCreation) {
        InitialiserSessionConseil(FCopie);
        // A new session begins just under the timetable day: with 8 sequences and a step of 4, at
        // row 32.
        FLigneDebut = SequencesParJour() * Pas();
        FCopie.JoursDansSession = NombreDeJoursOuvresEntre(JoursOuvresDeBase(-1), FCopie.DateDebut, FCopie.DateFin);
        FCopie.NbMaxConseils = 0;
    } else {
        FCopie = ValeursSessionConseil(session);
        // The step serves as a divisor throughout the window, so a stored 0 becomes 1.
        FCopie.PlacesParSequence = std::max(int32_t{FCopie.PlacesParSequence}, 1);
        // A session that has no councils yet may still change its step, see Editable.
        FSansConseil = NombreConseilsDeSession(session) == 0;
        // Turns the stored place into a grid row: place 36 with 4 places a sequence is sequence 9,
        // which is row 18 at a step of 2. The start may lie at most one sequence past the end of
        // the day. NouveauDebut does the reverse.
        FLigneDebut = std::clamp((FCopie.PlaceRelativeAVok / t - FPremiereSequence) * Pas(), 0,
                                 (SequencesParJour() + 1) * Pas());
        ParcourirHorairesDeSession(session, [this] {
            const THoraireSession& h = *HorairesSession::Courant();
            FHoraires.push_back({h.PlaceDansJour, h.PositionPlage == 0 ? PositionPlage::Debut : PositionPlage::Fin,
                                 h.Horaire});
            return false;
        });
        std::sort(FHoraires.begin(), FHoraires.end(), [](const THoraireTravail& a, const THoraireTravail& b) {
            return std::pair(static_cast<uint32_t>(a.Ligne), a.Genre) < std::pair(static_cast<uint32_t>(b.Ligne), b.Genre);
        });
        // The work table holds two records a place of the day, whatever the stored records were.
        std::vector<THoraireTravail> complets;
        for (int32_t r = 0; r < FCopie.DureeParJour; ++r)
            for (const uint8_t genre : {PositionPlage::Debut, PositionPlage::Fin}) {
                // For a row and kind stored twice the first one found counts, a missing one
                // becomes 0, and records beyond the day's length are dropped. The resulting order,
                // row by row with start before end, is what RepercuterHoraire and
                // MemoriserHoraires rely on.
                const auto it = std::find_if(FHoraires.begin(), FHoraires.end(), [&](const THoraireTravail& h) {
                    return h.Ligne == r && h.Genre == genre;
                });
                complets.push_back({r, genre, it == FHoraires.end() ? 0 : it->Horaire});
            }
        FHoraires = std::move(complets);
    }
    // FLigneFin equals FLigneDebut plus DureeParJour whenever no change is under way; each method
    // that changes one of them restores this.
    FLigneFin = FLigneDebut + FCopie.DureeParJour;
    {
        const QSignalBlocker b(EditLibelleSessionConseil);
        EditLibelleSessionConseil->setText(QString::fromStdString(LibelleSessionConseil(session)));
    }
    // Called by hand because the text signal is not connected yet. It fills the name in the copy
    // and sets the name-taken flag.
    EditLibelleSessionConseilChange();
    AfficherDates();
    PreparerBoutonsPas();
    // Only a new session takes its hours from the timetable; an existing one keeps its recorded
    // hours. This has to come before PlacerComposants, whose panels show the table.
    if (FCreation)
        RecalculerHoraires();
    GrilleSession->Dimensionner();
    PlacerComposants();
    AfficherNbMaxConseils();
    RemplirDureesConseil();
    RemplirDebutsSession();
    RemplirDureesSession();
    BtnFermer->setEnabled(!EditLibelleSessionConseil->text().trimmed().isEmpty());

    connect(EditLibelleSessionConseil, &QLineEdit::textChanged, this, [this] { EditLibelleSessionConseilChange(); });
    connect(EditLibelleSessionConseil, &QLineEdit::returnPressed, this, [this] {
        if (BtnFermer->isEnabled())
            BtnFermer->setFocus();
    });
    DateEditDebut->OnChange = [this](QObject*) { DateEditDebutChange(); };
    DateEditFin->OnChange = [this](QObject*) { DateEditFinChange(); };
    // QComboBox emits activated only for a choice made by the user, so refilling the lists from
    // code does not run these handlers.
    connect(ComboDebutSession, &QComboBox::activated, this, [this] { ComboDebutSessionChange(); });
    connect(ComboDureeSession, &QComboBox::activated, this, [this] { ComboDureeSessionChange(); });
    connect(ComboDureeConseil, &QComboBox::activated, this, [this] { ComboDureeConseilChange(); });
}

TFicheSession::~TFicheSession()
{
    // A window destroyed in the middle of a drag would otherwise leave the mouse grabbed.
    if (FGlissement != GlissementSession::Aucun && GrilleSession != nullptr)
        GrilleSession->releaseMouse();
}

void TFicheSession::Preparation()
{
    // Targets 1 to 3 are given the focus in showEvent instead.
    if (FCreation || FCible == 4)
        EditLibelleSessionConseil->setFocus();
}

void TFicheSession::showEvent(QShowEvent* e)
{
    TFichePreparee<TQxSkinFormArrondie>::showEvent(e);
    QWidget* cible = FCible == 1 ? static_cast<QWidget*>(ComboDebutSession)
                   : FCible == 2 ? static_cast<QWidget*>(ComboDureeSession)
                   : FCible == 3 ? static_cast<QWidget*>(PanelNbMaxConseils)
                                 : nullptr;
    // Focus on the maximum panel also starts its entry, through eventFilter. A disabled control is
    // passed over.
    if (cible != nullptr && cible->isEnabled())
        cible->setFocus();
}

// Decides whether the step may change. Start and length stay open to change even with councils;
// BtnFermerClick then submits the new rows to them.
bool TFicheSession::Editable() const { return FCreation || FSansConseil; }

int32_t TFicheSession::LignesGrille() const { return Pas() * FSequencesMontrees; }

int32_t TFicheSession::LignesVue() const
{
    // Leaves room for the longest session allowed, 24 sequences from its start. LigneDePoint stops
    // at this row, so a smaller value would keep the end from being dragged that far.
    return std::max({LignesGrille() + Pas(), FLigneFin, FLigneDebut + 24 * Pas()});
}

QString TFicheSession::TitreLigne(int32_t ligne) const
{
    const int32_t s = Pas(), t = fs::PlacesParSequenceGrille();
    // Only sequence edges inside the timetable grid carry a title.
    if (ligne % s != 0 || ligne > LignesGrille())
        return {};
    const int32_t sequence = ligne / s + FPremiereSequence;
    // After the last sequence no place starts, so the end of the last place is used: with 8
    // sequences of 4 places, place 31.
    if (sequence >= fs::SequencesParJour())
        return QString::fromStdString(TexteHoraire(GenreHoraireFin, fs::SequencesParJour() * t - 1));
    return QString::fromStdString(TexteHoraire(GenreHoraireDebut, sequence * t));
}

// ---- The step, the start and the lengths

void TFicheSession::PreparerBoutonsPas()
{
    const int32_t m = fs::MinutesSequence(), s = Pas();
    const bool editable = Editable();
    Btn1Place->setEnabled(editable);
    // A step is offered only when it cuts the sequence into whole minutes: 60 minutes allow 2, 4
    // and 6, while 55 allow none of them. Steps 4 and 6 exclude each other, so going from one to
    // the other passes through 1 or 2.
    Btn2Places->setEnabled(editable && m % 2 == 0);
    Btn4Places->setEnabled(editable && m % 4 == 0 && s != 6);
    Btn6Places->setEnabled(editable && m % 6 == 0 && s != 4);
    Btn1Place->SetCaption(QString::fromStdString(TraduireCle("FicSessiBtn1Place")).replace(QStringLiteral("%s"), fs::Duree(m)));
    const auto texte = [m](int32_t a) {
        // The length of a part is shown only when it is a whole number of minutes; otherwise the
        // bare number of parts appears.
        return m % a == 0 ? QStringLiteral("%1 (%2)").arg(a).arg(fs::Duree(m / a)) : QString::number(a);
    };
    Btn2Places->SetCaption(texte(2));
    Btn4Places->SetCaption(texte(4));
    Btn6Places->SetCaption(texte(6));
    // Ticked without notification, as this method runs from BtnMinuteClic itself.
    Btn1Place->CocherSansNotification(s == 1);
    Btn2Places->CocherSansNotification(s == 2);
    Btn4Places->CocherSansNotification(s == 4);
    Btn6Places->CocherSansNotification(s == 6);
}

void TFicheSession::BtnMinuteClic(int32_t a)
{
    // The old step is kept, as the conversions below need it after FCopie has changed.
    const int32_t s = Pas();
    if (a == s || !Editable())
        return;
    // The remembered hours are indexed by rows of the old step and would land on wrong rows. With
    // them cleared, RecalculerHoraires takes each hour from the timetable, so hours typed before
    // are lost.
    FInstantaneDebuts.clear();
    FInstantaneFins.clear();
    // Rows are converted through whole sequences: from step 2 to step 4, a start at row 18 goes to
    // 36 and a length of 8 to 16.
    FLigneDebut = a * (FLigneDebut / s);
    FCopie.DureeParJour = a * (FCopie.DureeParJour / s);
    FLigneFin = FLigneDebut + FCopie.DureeParJour;
    // A new session gets one whole sequence as its default council length. An existing length is
    // converted, and can fall to 0: 3 rows of step 4 give 2 * (3 / 4) = 0, raised to 1.
    FCopie.DureeParDefaut = FCreation ? a : std::max(a * (FCopie.DureeParDefaut / s), 1);
    FCopie.PlacesParSequence = a;
    PreparerBoutonsPas();
    RecalculerHoraires();
    GrilleSession->Dimensionner();
    PlacerComposants();
    RemplirDureesConseil();
    RemplirDebutsSession();
    RemplirDureesSession();
}

void TFicheSession::RemplirDebutsSession()
{
    const QSignalBlocker b(ComboDebutSession);
    ComboDebutSession->clear();
    const int32_t sequences = fs::SequencesParJour(), t = fs::PlacesParSequenceGrille();
    // An entry's index is the number of sequences before the start. With 8 sequences, 0 to 7 are
    // their starts, 8 is the end of the day, and 9 stands for anything later.
    for (int32_t k = 0; k <= sequences; ++k)
        ComboDebutSession->addItem(QString::fromStdString(
            k < sequences ? TexteHoraire(GenreHoraireDebut, k * t) : TexteHoraire(GenreHoraireFin, sequences * t - 1)));
    ComboDebutSession->addItem(TexteTraduit("FicSessionAuDela"));
    const int32_t k = FLigneDebut / Pas();
    ComboDebutSession->setCurrentIndex(k <= sequences ? k : sequences + 1);
}

void TFicheSession::NouveauDebut(int32_t ligne)
{
    // Moves the day and keeps its length. The hours that should survive must be in the snapshot
    // beforehand, because RecalculerHoraires rebuilds the table: callers run MemoriserHoraires
    // while FLigneDebut still holds the old row.
    FLigneDebut = ligne;
    FLigneFin = ligne + FCopie.DureeParJour;
    // Row 18 at a step of 2 is sequence 9, stored as place 36 with 4 places a sequence.
    FCopie.PlaceRelativeAVok = (ligne / Pas() + FPremiereSequence) * fs::PlacesParSequenceGrille();
    RecalculerHoraires();
    GrilleSession->Dimensionner();
    PlacerComposants();
}

void TFicheSession::ComboDebutSessionChange()
{
    // No selection (-1) counts as the first sequence.
    const int32_t nouveau = std::max(ComboDebutSession->currentIndex(), 0) * Pas();
    if (nouveau != FLigneDebut) {
        MemoriserHoraires();
        NouveauDebut(nouveau);
    }
    // Done even when nothing moved, so that the list shows the real start again.
    RemplirDebutsSession();
}

void TFicheSession::RemplirDureesSession()
{
    const QSignalBlocker b(ComboDureeSession);
    ComboDureeSession->clear();
    for (int32_t k = 1; k <= fs::SequencesEnVingtQuatreHeures(); ++k)
        ComboDureeSession->addItem(QString::number(k));
    ComboDureeSession->setCurrentIndex(FCopie.DureeParJour / Pas() - 1);
    const int32_t m = fs::MinutesSequence();
    // The total is the number of chosen sequences times their length: 4 of 55 minutes make 220.
    // Without a selection one sequence is counted.
    LabelSuiteNbSequences->setText(fs::Traduit("FicSessiSuiteNbSequences", " ") +
                                   fs::Duree(double(std::max(ComboDureeSession->currentIndex() + 1, 1)) * m));
    LabelNombreSequences->setText(fs::Traduit("FicSessiNbSequences", " ") + fs::Duree(m) + QStringLiteral(" :"));
}

void TFicheSession::ComboDureeSessionChange()
{
    const int32_t nouvelle = (std::max(ComboDureeSession->currentIndex(), 0) + 1) * Pas();
    if (nouvelle != FCopie.DureeParJour) {
        // The snapshot is taken before the length changes. Rows that remain get their typed hours
        // back, and added rows are filled from the timetable.
        MemoriserHoraires();
        FCopie.DureeParJour = nouvelle;
        FLigneFin = FLigneDebut + nouvelle;
        RemplirDureesConseil();
        RecalculerHoraires();
        GrilleSession->Dimensionner();
        PlacerComposants();
    }
    RemplirDureesSession();
}

void TFicheSession::RemplirDureesConseil()
{
    const QSignalBlocker b(ComboDureeConseil);
    ComboDureeConseil->clear();
    // The list has one entry per row of the session day, so an index plus one is a length in rows.
    // At 60 minutes and a step of 4, the entries go up by 15 minutes.
    const double place = double(fs::MinutesSequence()) / Pas();
    for (int32_t k = 1; k <= FCopie.DureeParJour; ++k)
        ComboDureeConseil->addItem(fs::Duree(place * k));
    // A session made shorter brings the default council length down with it. It never falls below
    // one row.
    FCopie.DureeParDefaut = std::clamp(int32_t{FCopie.DureeParDefaut}, 1, std::max(int32_t{FCopie.DureeParJour}, 1));
    ComboDureeConseil->setCurrentIndex(FCopie.DureeParDefaut - 1);
}

void TFicheSession::ComboDureeConseilChange() { FCopie.DureeParDefaut = ComboDureeConseil->currentIndex() + 1; }

// ---- Drags of the session day

void TFicheSession::CommencerGlissement(uint8_t genre, int32_t ligne)
{
    if (EntreeEnCours() || FGlissement != GlissementSession::Aucun)
        return;
    const int32_t s = Pas();
    FGlissement = genre;
    // The grabbed point is rounded to the nearest sequence edge: at a step of 4, row 5 gives 4 and
    // row 6 gives 8.
    FPrise = s * ((ligne + s / 2) / s);
    FLigneGlissee = genre == GlissementSession::Fin ? FLigneFin : FLigneDebut;
    // Taken now, while the table still matches the old start row; NouveauDebut reads it when the
    // drag ends.
    if (genre != GlissementSession::Fin)
        MemoriserHoraires();
    GrilleSession->update();
}

void TFicheSession::PoursuivreGlissement(int32_t ligne)
{
    const int32_t s = Pas();
    // A session may start at most one sequence after the end of the timetable day.
    const int32_t plafond = s * (fs::SequencesParJour() + 1);
    int32_t r = s * ((ligne + s / 2) / s);
    switch (FGlissement) {
    case GlissementSession::Debut:
        // The end stays put, so the start must remain 1 to 24 sequences before it and not go above
        // the first row.
        r = std::clamp(r, std::max(0, FLigneFin - 24 * s), FLigneFin - s);
        FLigneGlissee = std::min(r, plafond);
        break;
    case GlissementSession::Fin:
        // The start stays put and the length is held between 1 and 24 sequences.
        FLigneGlissee = std::clamp(r, FLigneDebut + s, FLigneDebut + 24 * s);
        break;
    case GlissementSession::Journee:
        // The day moves by the distance from the grabbed point: with the start at 32, grabbed at
        // 36 and now at 28, the start goes to 24.
        FLigneGlissee = std::clamp(FLigneDebut + r - FPrise, 0, plafond);
        break;
    default:
        return;
    }
    GrilleSession->update();
}

bool TFicheSession::TerminerGlissement(int32_t ligne)
{
    // The kind is saved because the drag is closed before the change is applied.
    // PoursuivreGlissement must run before that reset, since it does nothing without a drag.
    const uint8_t genre = FGlissement;
    if (genre == GlissementSession::Aucun)
        return false;
    PoursuivreGlissement(ligne);
    FGlissement = GlissementSession::Aucun;
    const int32_t nouvelle = FLigneGlissee;
    bool bouge = false;
    if (genre == GlissementSession::Debut && nouvelle != FLigneDebut) {
        // The length changes first because NouveauDebut computes the end from it. Dragging the
        // start from 32 to 28 with the end at 48 makes the length 20, and the end stays at 48.
        FCopie.DureeParJour = FLigneFin - nouvelle;
        NouveauDebut(nouvelle);
        FLigneFin = FLigneDebut + FCopie.DureeParJour;
        bouge = true;
    } else if (genre == GlissementSession::Fin && nouvelle != FLigneFin) {
        FLigneFin = nouvelle;
        FCopie.DureeParJour = FLigneFin - FLigneDebut;
        RecalculerHoraires();
        GrilleSession->Dimensionner();
        PlacerComposants();
        bouge = true;
    } else if (genre == GlissementSession::Journee && nouvelle != FLigneDebut) {
        NouveauDebut(nouvelle);
        bouge = true;
    }
    // The lists are refilled only when the session really changed; a drag dropped where it started
    // leaves the copy as it was.
    if (bouge) {
        RemplirDureesConseil();
        RemplirDebutsSession();
        RemplirDureesSession();
    } else {
        ++FRepeints;
    }
    GrilleSession->update();
    return bouge;
}

// ---- The hours work table

THoraireTravail* TFicheSession::Horaire(int32_t ligne, uint8_t genre)
{
    // The pointer goes straight into the table and is valid only until RecalculerHoraires rebuilds
    // it. Null when the session day has no such row.
    for (THoraireTravail& h : FHoraires)
        if (h.Ligne == ligne && h.Genre == genre)
            return &h;
    return nullptr;
}

int32_t TFicheSession::MinutesDe(int32_t ligne, uint8_t genre) const
{
    // A row outside the table and an hour not entered both give 0.
    for (const THoraireTravail& h : FHoraires)
        if (h.Ligne == ligne && h.Genre == genre)
            return fs::Minutes(h.Horaire);
    return 0;
}

void TFicheSession::MemoriserHoraires()
{
    // The snapshot is tied to grid rows, not to positions in the session: entry 3 of a snapshot
    // taken at row 32 belongs to row 35. It counts on the table holding its entries in row order.
    FInstantaneLigne = FLigneDebut;
    FInstantaneDebuts.clear();
    FInstantaneFins.clear();
    for (const THoraireTravail& h : FHoraires)
        (h.Genre == PositionPlage::Debut ? FInstantaneDebuts : FInstantaneFins)
            .push_back(h.Horaire == 0 ? std::string() : TexteHeureMinute(h.Horaire));
}

double TFicheSession::HoraireGrille(int32_t i, uint8_t genre) const
{
    const int32_t s = Pas(), t = fs::PlacesParSequenceGrille();
    // i counts from the first shown row and p from the start of the real day.
    const int32_t p = i + s * FPremiereSequence;
    // When step and places differ, an hour is given only where the two divisions meet: at sequence
    // edges if a sequence has one place, otherwise at half sequences. At a step of 4 with 2
    // places, row 6 is place 6 * 2 / 4 = 3, while row 5 gets no hour.
    const auto limite = [&](int32_t j) {
        return s == 1 || (t == 1 && j % s == 0) || (t > 1 && j % std::max(s / 2, 1) == 0);
    };
    if (genre == PositionPlage::Debut) {
        if (i > s * FSequencesMontrees)
            return 0;
        // With equal divisions, rows and places match one to one.
        if (s == t)
            return ValeurHoraire(GenreHoraireDebut, p);
        return limite(i) ? ValeurHoraire(GenreHoraireDebut, p * t / s) : 0;
    }
    if (i >= s * FSequencesMontrees)
        return 0;
    if (s == t)
        return ValeurHoraire(GenreHoraireFin, p);
    // An end is the start edge of the next row, hence i + 1, then one place back: row 5 at a step
    // of 4 with 2 places gives 6 * 2 / 4 - 1, the end of place 2.
    return limite(i + 1) ? ValeurHoraire(GenreHoraireFin, (p + 1) * t / s - 1) : 0;
}

void TFicheSession::RecalculerHoraires()
{
    FHoraires.clear();
    const int32_t n = static_cast<int32_t>(FInstantaneDebuts.size());
    for (int32_t i = FLigneDebut; i < FLigneFin; ++i)
        for (const uint8_t genre : {PositionPlage::Debut, PositionPlage::Fin}) {
            double h = 0;
            // Grid rows covered by the snapshot take its hours, the others the timetable's. After
            // a snapshot of rows 32 to 39, a day moved to 36 to 43 keeps the hours of 36 to 39 and
            // gets new ones for 40 to 43.
            if (FInstantaneLigne <= i && i < FInstantaneLigne + n) {
                const auto& textes = genre == PositionPlage::Debut ? FInstantaneDebuts : FInstantaneFins;
                const size_t k = static_cast<size_t>(i - FInstantaneLigne);
                h = k < textes.size() ? ValeurHeureMinute(textes[k]) : 0;
            } else {
                h = HoraireGrille(i, genre);
            }
            // The table stores rows from the start of the session, whereas i is a grid row.
            FHoraires.push_back({i - FLigneDebut, genre, h});
        }
}

void TFicheSession::RepercuterHoraire(int32_t ligne, uint8_t genre, double t, bool report)
{
    THoraireTravail* edite = Horaire(ligne, genre);
    if (edite == nullptr)
        return;
    const double ancien = edite->Horaire;
    // Clearing an hour or filling an empty one gives no meaningful difference to pass on, so only
    // this entry changes.
    if (t == 0 || ancien == 0 || !report) {
        edite->Horaire = t;
        return;
    }
    // Compared in whole minutes, so that rounding in the fractions of a day does not count as a
    // change.
    if (fs::Minutes(t) == fs::Minutes(ancien))
        return;
    const double d = t - ancien;
    bool apres = false;
    for (THoraireTravail& h : FHoraires) {
        // Turns true at the edited entry and stays so, which leaves earlier hours alone. This
        // depends on the order of the table. Moving one hour from 10:00 to 10:05 adds 5 minutes to
        // later ones, and empty ones stay empty.
        apres = apres || &h == edite;
        if (!apres || h.Horaire == 0)
            continue;
        if (&h == edite || !TexteHoraire(GenreHoraireDebut, h.Ligne).empty())
            h.Horaire = std::clamp(h.Horaire + d, 0.0, double(fs::MinutesMax) / 1440);
    }
}

void TFicheSession::CompleterHoraireVoisin(int32_t ligne, uint8_t genre, double t)
{
    // The end of a row and the start of the next are the same moment. Entering 18:30 as the start
    // of row 2 fills the end of row 1, but only if it is empty; the first start and the last end
    // have no neighbour.
    THoraireTravail* voisin = genre == PositionPlage::Debut ? (ligne > 0 ? Horaire(ligne - 1, PositionPlage::Fin) : nullptr)
                                                           : Horaire(ligne + 1, PositionPlage::Debut);
    if (voisin != nullptr && voisin->Horaire == 0)
        voisin->Horaire = t;
}

void TFicheSession::ValiderHoraire(int32_t ligne, uint8_t genre, int32_t minutes)
{
    const double t = std::clamp(minutes, 0, fs::MinutesMax) / 1440.0;
    if (t != 0) {
        // The box asks for no carrying over, hence the negation. The neighbour is completed
        // afterwards, so the hour it receives is not shifted in turn.
        RepercuterHoraire(ligne, genre, t, !CheckRepercuter->Checked());
        CompleterHoraireVoisin(ligne, genre, t);
    } else {
        // 0 empties this hour alone, without moving later ones or filling a neighbour.
        RepercuterHoraire(ligne, genre, 0, false);
    }
    // All the captions are written again, since one entry may have changed many hours.
    InitialiserGrilleHoraires();
    GrilleSession->update();
    // The focus goes to the same kind of hour in the next row, which starts its entry through
    // eventFilter, so a column can be typed in one go. After the last row there is no panel and
    // the chain stops.
    if (TQxbsSkinPanelEdit* suivant = PanelHoraire(ligne + 1, genre); suivant != nullptr && isVisible())
        suivant->setFocus();
}

bool TFicheSession::SaisieHorairesIncomplete() const
{
    return std::any_of(FHoraires.begin(), FHoraires.end(), [](const THoraireTravail& h) { return h.Horaire == 0; });
}

// ---- The hours-entry controls

void TFicheSession::PlacerComposants()
{
    OuvrirGrilleHoraires();
    GrilleSession->update();
}

TQxbsSkinPanelEdit* TFicheSession::PanelHoraire(int32_t ligne, uint8_t genre) const
{
    // Two panels a row, the start first: the end of row 3 is at index 7. OuvrirGrilleHoraires adds
    // them in that order.
    const size_t i = static_cast<size_t>(ligne) * 2 + (genre == PositionPlage::Debut ? 0 : 1);
    return ligne >= 0 && i < FPanneaux.size() ? FPanneaux[i] : nullptr;
}

void TFicheSession::OuvrirGrilleHoraires()
{
    // Freed before each layout: the panels follow the session day.
    FPanneaux.clear();
    // The panels are children of this zone and are deleted with it, which is why the list of
    // pointers was emptied first.
    delete FZoneHoraires;
    FZoneHoraires = new QWidget;
    const int32_t places = FCopie.DureeParJour;
    FZoneHoraires->setFixedSize(140, 48 * places + 6);
    const int32_t taille = PolicesAgrandies() ? 8 : 7;
    for (int32_t r = 0; r < places; ++r) {
        auto* ligne = new QFrame(FZoneHoraires);
        ligne->setGeometry(0, 47 * r, 80, 1);
        ligne->setStyleSheet(QStringLiteral("background-color: #00FF40;"));
        auto* numero = new QLabel(QString::number(r + 1), FZoneHoraires);
        numero->setGeometry(4, 47 * r + 20, 30, 14);
        for (const uint8_t genre : {PositionPlage::Debut, PositionPlage::Fin}) {
            auto* p = new TQxbsSkinPanelEdit(FZoneHoraires);
            p->setObjectName(QStringLiteral("PanelHoraire%1").arg(genre == 0 ? r : fs::TagFin + r));
            p->setGeometry(44, 47 * r + (genre == 0 ? 6 : 34), 51, 16);
            QFont police(QStringLiteral("Arial"), genre == 0 ? 8 : taille);
            p->setFont(police);
            p->setProperty("vokTag", genre == 0 ? r : fs::TagFin + r);
            // In consultation mode the panels take neither focus nor filter, so the hours are
            // shown but cannot be entered.
            if (!ModeConsultation()) {
                p->setFocusPolicy(Qt::StrongFocus);
                p->installEventFilter(this);
            }
            FPanneaux.push_back(p);
        }
    }
    ScrollBoxHoraires->setWidget(FZoneHoraires);
    InitialiserGrilleHoraires();
}

void TFicheSession::InitialiserGrilleHoraires()
{
    for (size_t i = 0; i < FPanneaux.size(); ++i) {
        // Reverses the index of PanelHoraire: panel 7 is row 3, end.
        const int32_t minutes = MinutesDe(static_cast<int32_t>(i / 2), i % 2 == 0 ? PositionPlage::Debut : PositionPlage::Fin);
        FPanneaux[i]->SetCaption(minutes == 0 ? QString() : QString::fromStdString(TexteHeureMinute(minutes / 1440.0)));
    }
}

bool TFicheSession::eventFilter(QObject* objet, QEvent* e)
{
    auto* panel = qobject_cast<TQxbsSkinPanelEdit*>(objet);
    if (panel != nullptr) {
        // A press during an entry first tries to end it; when that call returns true, the press
        // goes no further.
        if (e->type() == QEvent::MouseButtonPress && TerminerSaisieEnCours(false))
            return true;
        if (e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseButtonRelease)
            panel->setFocus();
        if (e->type() == QEvent::FocusIn && !FEnSaisie)
            // Out of the focus event: the entry runs a loop of its own.
            QTimer::singleShot(0, panel, [this, panel] {
                // The focus may have moved on before the timer fires, so it is checked again. The
                // panel is also the timer's context object: if it is deleted in the meantime, the
                // call is dropped.
                if (panel->hasFocus())
                    panel == PanelNbMaxConseils ? SaisirNbMaxConseils() : EntrerSaisieHoraire(panel);
            });
    }
    return TFichePreparee<TQxSkinFormArrondie>::eventFilter(objet, e);
}

void TFicheSession::EntrerSaisieHoraire(TQxbsSkinPanelEdit* panel)
{
    if (FEnSaisie || ModeConsultation())
        return;
    const int32_t tag = panel->property("vokTag").toInt();
    const int32_t ligne = tag % fs::TagFin;
    const uint8_t genre = tag / fs::TagFin == 0 ? PositionPlage::Debut : PositionPlage::Fin;
    // The entry runs its own event loop, during which panels can still receive the focus. The flag
    // keeps a second entry from opening inside the first.
    FEnSaisie = true;
    int32_t valeur = MinutesDe(ligne, genre);
    const bool valide = SaisirDuree(panel, panel->rect(), true, false, false, 0, 0, fs::MinutesMax, valeur);
    FEnSaisie = false;
    if (valide)
        ValiderHoraire(ligne, genre, valeur);
}

void TFicheSession::AfficherNbMaxConseils()
{
    // 0 is shown as a dash and is offered as an empty text when the entry opens.
    PanelNbMaxConseils->SetCaption(FCopie.NbMaxConseils == 0 ? QStringLiteral("-")
                                                             : QString::number(FCopie.NbMaxConseils));
}

void TFicheSession::FixerNbMaxConseils(const std::string& texte)
{
    const QString t = QString::fromStdString(texte).trimmed();
    // Empty, unreadable and negative texts all give 0.
    FCopie.NbMaxConseils = t.isEmpty() ? 0 : std::max(t.toInt(), 0);
    AfficherNbMaxConseils();
}

void TFicheSession::SaisirNbMaxConseils()
{
    if (FEnSaisie)
        return;
    FEnSaisie = true;
    QRect zone = PanelNbMaxConseils->rect();
    PanelNbMaxConseils->ZoneEdition(0, zone);
    std::string texte = FCopie.NbMaxConseils == 0 ? std::string() : std::to_string(FCopie.NbMaxConseils);
    TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
    const bool valide = SaisirTexte(PanelNbMaxConseils, TypeDonnee::Entier, zone, 3, true, false, false,
                                    ToucheValidationRetourTabulation, fin, texte);
    FEnSaisie = false;
    if (!valide)
        return;
    FixerNbMaxConseils(texte);
    if (BtnFermer->isEnabled())
        BtnFermer->setFocus();
}

// ---- Name and dates

void TFicheSession::EditLibelleSessionConseilChange()
{
    const std::string libelle =
        EditLibelleSessionConseil->text().trimmed().left(int(LongueurLibelleSessionConseil)).toStdString();
    const size_t n = std::min(libelle.size(), LongueurLibelleSessionConseil);
    // The name is stored with its length in byte 0 and its text from byte 1, without a terminator:
    // a name of 6 bytes puts 6 in front.
    FCopie.Libelle[0] = static_cast<uint8_t>(n);
    std::copy_n(libelle.data(), n, reinterpret_cast<char*>(FCopie.Libelle + 1));
    bool pris = false;
    if (TSessionConseil* table = SessionsConseil::Courant(); table != nullptr && n != 0) {
        // The search moves the table's current record; the guard puts it back on leaving the
        // block.
        XiPositionGuard garde(table);
        // When editing, finding the session's own record is not a clash.
        pris = ChercherSessionConseilDeLibelle(libelle) && (FCreation || table->Ident != FCopie.Ident);
    }
    // Only this bit changes, since the date errors share the byte. A taken name leaves the button
    // enabled and is reported on validation.
    FErreurs = pris ? uint8_t(FErreurs | ErreurSessionConseil::NomPris) : uint8_t(FErreurs & ~ErreurSessionConseil::NomPris);
    BtnFermer->setEnabled(n != 0);
}

void TFicheSession::AfficherDates()
{
    // Set without event, because the date handlers call this method and would be run again.
    DateEditDebut->FixerDateSansEvenement(FCopie.DateDebut);
    DateEditFin->FixerDateSansEvenement(FCopie.DateFin);
}

void TFicheSession::DateEditDebutChange()
{
    // Only the day counts, so the time is dropped. An empty or invalid date leaves the copy
    // unchanged.
    const double date = std::floor(DateEditDebut->Date());
    if (date <= 0)
        return;
    FCopie.DateDebut = date;
    // The end follows without a message: it is pulled up to a later start, or brought back to 31
    // days after it. A start on 1 March with an end on 30 April gives an end on 1 April.
    if (FCopie.DateDebut > FCopie.DateFin)
        FCopie.DateFin = FCopie.DateDebut;
    else if (FCopie.DateDebut + 31 < FCopie.DateFin)
        FCopie.DateFin = FCopie.DateDebut + 31;
    AfficherDates();
}

void TFicheSession::DateEditFinChange()
{
    const double date = std::floor(DateEditFin->Date());
    if (date <= 0)
        return;
    FCopie.DateFin = date;
    // Here the user has just chosen the end, so cutting it to 31 days is announced. An end before
    // the start instead moves the start back to the same day.
    if (FCopie.DateFin >= FCopie.DateDebut && FCopie.DateFin > FCopie.DateDebut + 31) {
        AfficherMessage(true, TraduireCle("FicListeSessionEtConseilDureeDeUnMois"), "", true, 0, BoutonsMessage::OK, 3);
        FCopie.DateFin = FCopie.DateDebut + 31;
    } else if (FCopie.DateFin < FCopie.DateDebut) {
        FCopie.DateDebut = FCopie.DateFin;
    }
    AfficherDates();
}

void TFicheSession::VerifierDates()
{
    const TypeTableJours jours = JoursOuvresDeBase(-1);
    const auto verifier = [&](double date, uint8_t ferme, uint8_t ferie) {
        // Both bits are cleared first, so that an error from an earlier attempt does not remain
        // after the date is corrected. A closed day is not tested as a holiday too, so each date
        // gets at most one error.
        FErreurs = uint8_t(FErreurs & ~(ferme | ferie));
        if (ValeurJourDeDate(jours, date) == 0)
            FErreurs |= ferme;
        else if (EstJourFerie(date))
            FErreurs |= ferie;
    };
    verifier(FCopie.DateDebut, ErreurSessionConseil::DebutFerme, ErreurSessionConseil::DebutFerie);
    verifier(FCopie.DateFin, ErreurSessionConseil::FinFermee, ErreurSessionConseil::FinFeriee);
}

// ---- Validation

void TFicheSession::BtnFermerClick()
{
    // Dates are checked only here, while the name flag is kept up to date as the user types.
    VerifierDates();
    static constexpr std::pair<uint8_t, const char*> messages[] = {
        {ErreurSessionConseil::NomPris, "FicRessoNomDejaDansListe"},
        {ErreurSessionConseil::DebutFerme, "FicSessiDateDebutNeCorrespondPas"},
        {ErreurSessionConseil::FinFermee, "FicSessiDateFinNeCorrespondPas"},
        {ErreurSessionConseil::DebutFerie, "FicSessiDateDebutJourFerie"},
        {ErreurSessionConseil::FinFeriee, "FicSessiDateFinJourFerie"},
    };
    // The first error in the table's order is shown and ends the attempt, so that order sets the
    // priority.
    for (const auto& [drapeau, cle] : messages)
        if ((FErreurs & drapeau) != 0) {
            AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::OK, 0);
            return;
        }
    // The councils take both changes or none; a refusal or a No keeps the window open.
    if (!FCreation) {
        // Grid rows start at the first shown sequence, so the hidden rows are added back: 2 hidden
        // sequences at a step of 4 add 8.
        const int32_t decalage = Pas() * FPremiereSequence;
        if (!ChangerDatesEtHorairesSessionAvecConseils(FSession, FCopie.DateDebut, FCopie.DateFin,
                                                       FLigneDebut + decalage, FLigneFin + decalage, Pas()))
            return;
    }
    // Recomputed because the dates may have changed since loading. The place total depends on it:
    // 5 open days of 8 rows make 40.
    FCopie.JoursDansSession = NombreDeJoursOuvresEntre(JoursOuvresDeBase(-1), FCopie.DateDebut, FCopie.DateFin);
    FCopie.PlacesDansSession = FCopie.JoursDansSession * FCopie.DureeParJour;
    done(ResultatMessage::OK);
}

bool TFicheSession::PeutFermer()
{
    // Only a new session is questioned about empty hours, so an edit whose councils were already
    // changed is not held back at this point.
    if (!FCreation || !SaisieHorairesIncomplete())
        return true;
    const std::string question = TraduireCle("FicSessiHoraireIncomplet") + TraduireCle("FicSessiVoulezVousSaisir");
    // Yes means the user wants to enter the missing hours, so it keeps the window open.
    return AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, question, "", true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui;
}

void TFicheSession::done(int resultat)
{
    // A drag is dropped and the mouse given back first, even if the closing is then refused. Only
    // OK can be refused; cancelling goes straight through.
    if (FGlissement != GlissementSession::Aucun) {
        FGlissement = GlissementSession::Aucun;
        GrilleSession->releaseMouse();
    }
    if (resultat == ResultatMessage::OK && !PeutFermer())
        return;
    TFichePreparee<TQxSkinFormArrondie>::done(resultat);
}

void TFicheSession::closeEvent(QCloseEvent* e)
{
    // The title bar cancels.
    e->ignore();
    // The event is refused above so that Qt does not close the window itself; done() then closes
    // it and ends any drag.
    done(ResultatMessage::Annuler);
}

// ---- Writing

namespace fic_sessi {

void EcrireHoraires(uint32_t session, const std::vector<THoraireTravail>& horaires)
{
    // Rows are written relative to the start of the session, and empty hours are passed on as 0.
    for (const THoraireTravail& h : horaires)
        FixerHoraireSession(session, h.Ligne, h.Genre, h.Horaire);
}

} // namespace fic_sessi

uint32_t CreerSessionAvecFiche()
{
    // 0 is the answer for every case where nothing was created, cancelling included.
    if (ModeConsultation() || SessionsConseil::Courant() == nullptr)
        return 0;
    TFicheSession fiche(0, 0);
    if (fiche.exec() != ResultatMessage::OK)
        return 0;
    const TSessionConseil& c = fiche.Copie();
    // Rebuilt from the length byte, as the stored name has no terminator.
    const std::string libelle(reinterpret_cast<const char*>(c.Libelle + 1), c.Libelle[0]);
    if (!CreerSessionConseil(libelle, c.PlaceRelativeAVok, c.PlacesParSequence, c.DateDebut, c.DateFin,
                             c.DureeParJour, c.JoursDansSession, c.PlacesDansSession))
        return 0;
    // Read at once, while the new record is still the current one; the later steps use this number
    // to return to it.
    const uint32_t session = XiNumeroCourant(SessionsConseil::Courant());
    // The creation call takes only some of the values. Writing the whole copy over the new record
    // adds the rest, such as the default council length and the maximum number of councils.
    RemplacerSessionConseilCourante(c);
    MarquerBaseModifiee();
    DefinirSemainesSession(c.DateDebut, c.DateFin);
    // Makes the new session current again, as the next call works on the current session.
    LireSessionConseil(session);
    CreerCoursGenantsSessionCourante();
    fs::EcrireHoraires(session, fiche.Horaires());
    FixerSessionConseilCourante(session);
    RemiseEnPagePlanningConseil() = true;
    ActualiserAffichages(true, true, true, 0);
    return session;
}

bool ModifierSessionAvecFiche(int32_t cible, uint32_t session)
{
    TSessionConseil* table = SessionsConseil::Courant();
    if (ModeConsultation() || table == nullptr || !ExisteSessionConseil(session))
        return false;
    // The target is kept between 1 and 4, because 0 would open the window in creation mode.
    TFicheSession fiche(static_cast<uint8_t>(std::clamp(cible, 1, 4)), session);
    if (fiche.exec() != ResultatMessage::OK)
        return false;
    {
        XiPositionGuard garde(table);
        // The session is read again after the dialog so that the copy replaces the right record.
        // On failure the old hours are left untouched.
        if (!LireSessionConseil(session) || !RemplacerSessionConseilCourante(fiche.Copie()))
            return false;
        // The numbers are collected first and the records deleted afterwards, since deleting
        // during the walk would change the table being walked.
        std::vector<uint32_t> anciens;
        ParcourirHorairesDeSession(session, [&] {
            anciens.push_back(XiNumeroCourant(HorairesSession::Courant()));
            return false;
        });
        for (const uint32_t h : anciens)
            if (HorairesSession::Chercher(h))
                SupprimerHoraireSessionCourant();
        // The hours are written in full after the old ones are gone, so a shortened session keeps
        // no hours for rows it no longer has.
        fs::EcrireHoraires(session, fiche.Horaires());
    }
    // Read back from the table, so the weeks are set from the values actually stored.
    const TSessionConseil c = ValeursSessionConseil(session);
    DefinirSemainesSession(c.DateDebut, c.DateFin);
    RemiseEnPagePlanningConseil() = true;
    ActualiserAffichages(true, true, true, 0);
    return true;
}
