/*
 * Keeps a grid of session places in step with the stored unavailabilities of the selected
 * participants, and turns mouse drags on it into changes to those records. Two bit sets, rebuilt
 * from the records after a change of session or participants or after a drag, drive the cell
 * colours. The session step runs first: it fixes the places per day used to number cells, then the
 * column dates, which the timetable pane below copies. A drag writes the bits at once as a
 * preview; the records change on release. Entering the display refreshes it from the current
 * session, and leaving it empties session and participants.
 */
#include "councils/ui/FicheAffichageIndispoProf.h"

#include "controls/base/ImagesApplication.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "councils/IntervallesIndisponibilite.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicheAffichagePlanningConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "grid/QxGrille.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/Professeurs.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fiche_affichage_indispo_prof {

// A QPointer, so it falls back to null by itself when the window is destroyed, whoever deletes it.
QPointer<TFormAffichageVOK> Instance;
bool Affichee = false;

constexpr int32_t HauteurTitre = 24;
constexpr uint8_t GenreParticipants = 16;

// The more places share a title row, the lower each may be: one place gets 30 pixels, two get 15
// each, four get 8. Other counts, 3 included, get 7.
int32_t HauteurMinimale(int32_t cellulesParLigne)
{
    switch (cellulesParLigne) {
    case 1: return 30;
    case 2: return 15;
    case 4: return 8;
    default: return 7;
    }
}

bool JourOuvert(double date) { return ValeurJourDeDate(JoursOuvresDeBase(-1), date) != 0; }

// The session's open days from its start, one a column: a start on a closed day begins at the next open one.
std::vector<double> DatesDeSession(double debut, int32_t jours)
{
    // An empty result means no columns. The test on the week's open days must stay ahead of the
    // loop below: with no open day in the table, that loop would never end.
    std::vector<double> dates;
    if (jours <= 0 || SommeTableJours(JoursOuvresDeBase(-1)) == 0)
        return dates;
    // The time of day is dropped, so the dates are whole days. With Saturday and Sunday closed, a
    // session of 3 days starting on a Saturday gives Monday, Tuesday and Wednesday.
    double d = std::floor(debut);
    while (!JourOuvert(d))
        d += 1;
    for (int32_t i = 0; i < jours; ++i) {
        dates.push_back(d);
        d = AvancerJoursOuvres(1, JoursOuvresDeBase(-1), d);
    }
    return dates;
}

// "L 02": the first letter of the day's short name, upper case, and the day of the month.
QString TitreJour(double date)
{
    const QString nom = QString::fromStdString(FormatDateTime("ddd", date));
    return nom.left(1).toUpper() + QString::fromStdString(FormatDateTime(" dd", date));
}

// Which of the base's two alternating week sets the week meets: 0 the first only, 1 the second only, 2 both.
uint8_t AlternanceSemaine(int32_t semaine)
{
    const TypeInfosBase& infos = InfosBase();
    const bool q1 = infos.SemainesQ1.Contient(semaine), q2 = infos.SemainesQ2.Contient(semaine);
    // A week found in neither set also gives 2, so it is treated like a week in both.
    return q1 && !q2 ? 0 : q2 && !q1 ? 1 : 2;
}

} // namespace fiche_affichage_indispo_prof
namespace faip = fiche_affichage_indispo_prof;

TFicheAffichageIndispoProf* FicheAffichageIndispoProf()
{
    // The stored pointer has the base type, so it is cast back; the cast of a null pointer is
    // null, which callers must test.
    return qobject_cast<TFicheAffichageIndispoProf*>(faip::Instance.data());
}

bool IndispoProfAffiche() { return faip::Affichee && FicheAffichageIndispoProf() != nullptr; }

TFicheAffichageIndispoProf::TFicheAffichageIndispoProf(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffichageIndispoProf"));
    RemplacerInstance(faip::Instance);
    const auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TQxSkinPanel(parent);
        p->setObjectName(QString::fromLatin1(nom));
        p->SetBevelInner(TBevelCut::bvNone);
        p->SetBevelOuter(TBevelCut::bvNone);
        return p;
    };
    PanelAffichageIndispoProf = panneau(this, "PanelAffichageIndispoProf");
    // The resize events of this panel and of the two grid panels come to eventFilter, which fits
    // their contents again.
    PanelAffichageIndispoProf->installEventFilter(this);
    FControleHeberge = PanelAffichageIndispoProf;
    TitreAffichageIndispoProf = new TQxSkinPanelTitre(PanelAffichageIndispoProf);
    TitreAffichageIndispoProf->setObjectName(QStringLiteral("TitreAffichageIndispoProf"));
    PanelMessageAffichageIndispoProf = panneau(PanelAffichageIndispoProf, "PanelMessageAffichageIndispoProf");
    LabelMessage = new QLabel(PanelMessageAffichageIndispoProf);
    LabelMessage->setObjectName(QStringLiteral("LabelMessageAffichageIndispoProf"));
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setWordWrap(true);
    LabelMessage->setText(QString::fromStdString(TraduireCle("FicAffIndispoProfMessage")));
    PanelIndisponibilites = panneau(PanelAffichageIndispoProf, "PanelIndisponibilites");
    PanelIndisponibilites->installEventFilter(this);
    PanelEmploiDuTemps = panneau(PanelAffichageIndispoProf, "PanelEmploiDuTemps");
    PanelEmploiDuTemps->installEventFilter(this);

    TQxCustomGrille* g = GrilleIndispoProf = new TQxCustomGrille(PanelIndisponibilites);
    g->setObjectName(QStringLiteral("GrilleIndispoProf"));
    g->SetGrilleBevelWidth(0);
    g->SetEpaisseurTitreColonnes(26);
    g->SetEpaisseurTitreLignes(45);
    g->SetMargeDroite(2);
    g->SetMargeBasse(8);
    g->SetTitreLignesTransparent(true);
    g->SetTitreColonnesTransparent(false);
    // The hours stand on the lines between the places, as the planning's.
    g->SetVertCadreAdjust(TCadreAdjust::caBarre);
    g->OnDrawCell = [this](QObject*, QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(p, colonne, ligne, rect);
    };
    // A session hour typed over its row title, as in the councils' planning.
    g->SurTitreLigneDblClickOnLibelle = [this, g](QObject*, const QRect& rect, TCadreLibelles::TInfosLibelle* infos,
                                                  bool& invalider) {
        // Row titles that carry no session hour fail the cast and are left alone, as is an entry
        // that SaisirHoraireSessionConseil turns down.
        const auto* h = dynamic_cast<TInfosLibelleHoraireSessionConseil*>(infos);
        if (h == nullptr || !SaisirHoraireSessionConseil(*g, rect, *h))
            return;
        // The row titles are read again from the session here, so the hour just entered appears.
        ConstruireGrilleIndisponibilites();
        invalider = true;
    };
    g->SurRequeteSeparateurGrille = [g](QObject*, TDirectionStyle, TCoordonneeGrille c) {
        return StyleLigneGrilleHoraire(*g, c);
    };
    g->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                   TCoordonneeGrille c) {
        if (bouton == Qt::LeftButton)
            AppuiCellule(c.Colonne, c.Ligne);
    };
    g->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        DeplacementCellule(c.Colonne, c.Ligne);
    };
    // The button is not tested here: RelachementCellule returns at once when no drag is running.
    g->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        RelachementCellule();
    };
    // Scrolling one grid scrolls the other to the same first column.
    g->OnTopLeftChanged = [this](QObject*) {
        // The comparison stops the two scroll handlers from calling each other without end. If
        // this grid moves to column 3, the pane is sent to 3, and its own handler then finds both
        // at 3 and does nothing. FVolet is null until the constructor has set up the pane, hence
        // the other test.
        if (TGrilleZoomAvecLabel* v = FVolet.data(); v != nullptr && v->Grille()->PremiereColonneVisible() != GrilleIndispoProf->PremiereColonneVisible())
            v->Grille()->AllerAColonne(GrilleIndispoProf->PremiereColonneVisible());
    };

    auto* volet = new TGrilleZoomAvecLabel(this, PanelEmploiDuTemps);
    volet->setObjectName(QStringLiteral("GrilleZoomIndispoProf"));
    // The label's text is computed on request, so a change of resource has to be followed by
    // ActualiserTitre to show.
    volet->SurAccederLabelCaption = [this](TGrilleZoomAvecLabel*, bool& direct, std::string& texte) {
        direct = true;
        texte = LibelleVolet();
    };
    TGrilleZoom* z = volet->Grille();
    z->SetEpaisseurTitreColonnes(26);
    z->SetEpaisseurTitreLignes(45);
    z->SetMargeDroite(2);
    z->SetMargeBasse(8);
    z->OnTopLeftChanged = [this](QObject*) {
        TGrilleZoomAvecLabel* v = FVolet.data();
        if (v != nullptr && GrilleIndispoProf->PremiereColonneVisible() != v->Grille()->PremiereColonneVisible())
            GrilleIndispoProf->AllerAColonne(v->Grille()->PremiereColonneVisible());
    };
    FVolet = volet;
    // Hidden until Actualiser finds a session, a single participant with a timetable and defined
    // hours.
    PanelEmploiDuTemps->hide();
    // With no session yet, this lays out the blank default grid.
    ConstruireGrilleIndisponibilites();
    MettreAJourTitre();
}

TFicheAffichageIndispoProf::~TFicheAffichageIndispoProf()
{
    // Qt clears the QPointer later, in the base destructors, so it still designates this window
    // here. A window that is no longer the registered instance must not run Sortir, which would
    // lower the flag shared with its successor. The child widgets Sortir uses still exist at this
    // point.
    if (faip::Instance == this && faip::Affichee)
        Sortir();
}

TGrilleZoomAvecLabel* TFicheAffichageIndispoProf::Volet() const { return FVolet.data(); }

bool TFicheAffichageIndispoProf::Bit(const std::vector<uint32_t>& bits, int32_t place)
{
    // The quotient picks the word and the remainder the bit: place 37 is bit 5 of word 1. A place
    // outside the set reads as false, so the empty sets kept without a session need no special
    // case.
    return place >= 0 && size_t(place / 32) < bits.size() && (bits[size_t(place / 32)] >> (place % 32) & 1u) != 0;
}

void TFicheAffichageIndispoProf::FixerBit(std::vector<uint32_t>& bits, int32_t place, bool valeur)
{
    // Places outside the set are ignored, so the drag code can pass cell numbers without checking
    // them against the set's size.
    if (place < 0 || size_t(place / 32) >= bits.size())
        return;
    const uint32_t masque = 1u << (place % 32);
    bits[size_t(place / 32)] = valeur ? bits[size_t(place / 32)] | masque : bits[size_t(place / 32)] & ~masque;
}

void TFicheAffichageIndispoProf::FixerSessionIndispo(uint32_t session)
{
    // A session that no longer exists is shown as no session.
    if (session != 0 && !ExisteSessionConseil(session))
        session = 0;
    const TSessionConseil s = session != 0 ? ValeursSessionConseil(session) : TSessionConseil{};
    // The layout values are compared as well as the number, because a session can be edited while
    // it stays the current one. FSessionFixee lets the first call through even for session 0,
    // which is also the initial value of FSession.
    const bool memes = FSessionFixee && session == FSession && s.DureeParJour == FDureeParJour &&
                       s.PlacesDansSession == FPlacesDansSession && s.DateDebut == FDateDebut &&
                       s.DateFin == FDateFin && s.PlacesParSequence == FPlacesParSequence &&
                       s.PlaceRelativeAVok == FPlaceRelativeAVok;
    if (memes)
        return;
    FSessionFixee = true;
    FSession = session;
    FDureeParJour = session != 0 ? std::max(s.DureeParJour, 0) : 0;
    FPlacesDansSession = session != 0 ? std::max(s.PlacesDansSession, 0) : 0;
    FDateDebut = s.DateDebut;
    FDateFin = s.DateFin;
    FPlacesParSequence = s.PlacesParSequence;
    FPlaceRelativeAVok = s.PlaceRelativeAVok;
    // A drag in progress is dropped: its cells were numbered with the former places per day and
    // would designate other places now.
    FGlisser = false;
    LabelMessage->setText(QString::fromStdString(
        TraduireCle(session != 0 ? "FicAffIndispoProfMessageSansParticipant" : "FicAffIndispoProfMessageSansSession")));
    // The order matters. The grid reads these bits when it draws, and building it fills FDates and
    // the column count that ConstruireVolet then takes over.
    CalculerIndisponibilites();
    ++FReconstructions;
    ConstruireGrilleIndisponibilites();
    ConstruireVolet();
    MettreAJourTitre();
    PanelAffichageIndispoProf->update();
}

void TFicheAffichageIndispoProf::CalculerIndisponibilites()
{
    FTous.clear();
    FCertains.clear();
    if (FSession == 0 || FPlacesDansSession <= 0)
        return;
    // Rounded up to whole words: 40 places need (40 + 31) / 32 = 2 words.
    const size_t mots = size_t(FPlacesDansSession + 31) / 32;
    // FTous starts full and loses a place as soon as one participant is free there; FCertains
    // starts empty and gains a place as soon as one is not. With two participants, a place closed
    // to the first only ends up out of FTous and in FCertains, so it is hatched. With nobody
    // selected FTous starts at zero, otherwise the whole grid would be red.
    FTous.assign(mots, FParticipants.empty() ? 0u : ~0u);
    FCertains.assign(mots, 0u);
    std::vector<bool> places;
    for (const TArticleParticipant& a : FArticles) {
        // Set back to false for each participant, so that the places of one do not count for the
        // next.
        places.assign(size_t(FPlacesDansSession), false);
        PlacesIndisponiblesDeParticipant(FSession, a.Genre, a.Participant, places);
        for (int32_t p = 0; p < FPlacesDansSession; ++p) {
            if (places[size_t(p)])
                FixerBit(FCertains, p, true);
            else
                FixerBit(FTous, p, false);
        }
    }
}

void TFicheAffichageIndispoProf::ConstruireGrilleIndisponibilites()
{
    TQxCustomGrille* g = GrilleIndispoProf;
    g->SetGrilleCursor(cadre::ModeConsultation() ? 15 : 22);
    // These sizes serve when there is no session: a blank grid with empty titles.
    int32_t lignes = 20, colonnes = 6, cellules = 2;
    QStringList titresColonnes;
    TCadreLibelles::TTitres titresLignes;
    FDates.clear();
    if (FSession != 0) {
        const TSessionConseil s = ValeursSessionConseil(FSession);
        lignes = FDureeParJour;
        colonnes = std::max(s.JoursDansSession, 0);
        cellules = std::max(FPlacesParSequence, 1);
        FDates = faip::DatesDeSession(FDateDebut, colonnes);
        // The dates found decide the number of columns, not the days asked for: without open days
        // in the base there are none.
        colonnes = int32_t(FDates.size());
        for (const double d : FDates)
            titresColonnes << faip::TitreJour(d);
        titresLignes = TitresLignesSessionConseil(FSession, lignes, cellules);
    } else {
        for (int32_t i = 0; i < colonnes; ++i)
            titresColonnes << QString();
        // One title more than the rows, since titles stand on the lines between places: 20 rows
        // have 21 lines.
        titresLignes.resize(size_t(lignes + 1));
    }
    g->SetRowCount(lignes);
    g->SetColCount(colonnes);
    g->SetVisibleRow(lignes);
    // Up to 5 columns are all in view; beyond that, one for each 50 pixels of width, at least one.
    // Twelve columns in 430 pixels show 430 / 50 = 8. Disposer repeats this once the width has
    // changed.
    g->SetVisibleCol(colonnes <= 5 ? std::max(colonnes, 1) : std::min(colonnes, std::max(g->width() / 50, 1)));
    g->SetCellulesParLigne(cellules);
    g->SetMinRowHeight(faip::HauteurMinimale(cellules));
    g->SetTitreColonnes(titresColonnes);
    g->SetTitreLignes(std::move(titresLignes));
    g->RafraichirGrille();
}

void TFicheAffichageIndispoProf::ConstruireVolet()
{
    TGrilleZoomAvecLabel* v = FVolet.data();
    // Without defined hours there is no timetable to lay out, and Actualiser keeps the pane hidden
    // on the same condition.
    if (v == nullptr || !HorairesDefinis())
        return;
    TGrilleZoom* z = v->Grille();
    ConfigurerGrilleHoraire(*z, 0);
    const TypeInfosBase& infos = InfosBase();
    z->SetMinRowHeight(faip::HauteurMinimale(std::max(infos.NombrePlacesParHeure, 1)));
    if (FSession == 0) {
        z->CreerJournees(z->ColCount());
        z->FixerTypeGrille(FTypeVolet);
        return;
    }
    // Columns are copied from the upper grid, which must therefore have been built for the same
    // session beforehand.
    const int32_t colonnes = GrilleIndispoProf->ColCount();
    z->SetColCount(colonnes);
    z->SetVisibleCol(GrilleIndispoProf->VisibleColDemande());
    QStringList titres;
    for (const double d : FDates)
        titres << faip::TitreJour(d);
    z->SetTitreColonnes(titres);
    z->CreerJournees(colonnes);
    // Each column is limited to the week of its own date, as a session can run over a weekend.
    // With Monday to Friday open, four days from a Thursday put two columns in one week and two in
    // the next, possibly with another alternation.
    for (int32_t i = 0; i < colonnes && size_t(i) < FDates.size(); ++i) {
        TypeDomaineHebdomadaire semaines{};
        const int32_t semaine = SemaineDeLaDate(FDates[size_t(i)]);
        semaines.Inclure(semaine);
        z->FixerSemainesJournee(i, semaines);
        z->FixerAlternanceJournee(i, faip::AlternanceSemaine(semaine));
    }
    z->FixerTypeGrille(FTypeVolet);
    PlacerJourneesVolet(false);
}

// Each column shows the timetable day of its date's weekday; after a change of participants, the days follow
// each other from the session's first open day.
void TFicheAffichageIndispoProf::PlacerJourneesVolet(bool depuisPremierJour)
{
    TGrilleZoomAvecLabel* v = FVolet.data();
    if (v == nullptr || FSession == 0)
        return;
    TGrilleZoom* z = v->Grille();
    const int32_t parJour = std::max(InfosBase().NombrePlacesParJour, 0);
    // At least 1, because it divides in the modulo below.
    const int32_t ouverts = std::max(SommeTableJours(JoursOuvresDeBase(-1)), 1);
    const int32_t premier = FDates.empty() ? 0 : RangJourOuvre(-1, JourSemaineDeDate(FDates.front()));
    for (int32_t i = 0; i < z->NombreJournees() && size_t(i) < FDates.size(); ++i) {
        // With 5 open days and a first day of rank 3, following on gives ranks 3, 4, 0, 1: the
        // modulo returns to the start of the week.
        const int32_t rang = depuisPremierJour ? (premier + i) % ouverts
                                               : RangJourOuvre(-1, JourSemaineDeDate(FDates[size_t(i)]));
        // A column's value is the first place of its day in the week: rank 3 with 20 places a day
        // gives 60.
        z->ChangerValeurJournee(i, uint32_t(rang * parJour));
    }
}

std::string TFicheAffichageIndispoProf::LibelleVolet() const
{
    const std::string texte = TraduireCle("FicAffIndispoProfEmploiDuTempsDe");
    if (FRessourceVolet == 0)
        return texte;
    if (FTypeVolet == TypeGrille::Professeur)
        return NomCompletProfesseur(FRessourceVolet, 5) + " - " + texte;
    // A non-zero resource is either a teacher or a class, as FixerParticipantsIndispo sets no
    // other kind.
    return NomClasse(FRessourceVolet) + " - " + texte;
}

void TFicheAffichageIndispoProf::FixerParticipantsIndispo(const std::vector<uint32_t>& participants)
{
    // The comparison depends on order, so the same codes in another order count as a change.
    if (participants == FParticipants)
        return;
    FTypeVolet = TypeGrille::Aucun;
    FRessourceVolet = 0;
    FParticipants = participants;
    FArticles.clear();
    for (const uint32_t code : FParticipants) {
        uint8_t genre = 0;
        uint32_t participant = 0;
        DecoderParticipant(code, genre, participant);
        // A participant found in the list brings its whole row. For one that is not, only kind,
        // number and name are filled in, so that FArticles still holds one entry per code.
        if (const TArticleParticipant* a = LigneParticipant(LigneDuParticipantListe(genre, participant)))
            FArticles.push_back(*a);
        else {
            TArticleParticipant article;
            article.Genre = genre;
            article.Participant = participant;
            article.Nom = NomDeParticipant(genre, participant);
            FArticles.push_back(article);
        }
    }
    // The timetable needs exactly one participant. A student leads to the timetable of the class,
    // if there is one; other kinds leave the resource at 0, and Actualiser then hides the pane.
    if (FArticles.size() == 1) {
        const TArticleParticipant& a = FArticles.front();
        if (a.Genre == GenreParticipantConseil::Professeur) {
            FTypeVolet = TypeGrille::Professeur;
            FRessourceVolet = a.Participant;
        } else if (a.Genre == GenreParticipantConseil::Eleve && a.Classe != 0) {
            FTypeVolet = TypeGrille::Classe;
            FRessourceVolet = a.Classe;
        }
    }
    // Needs FArticles complete, since the bits are computed from it. Panel visibility is not
    // touched here; that is decided in Actualiser.
    CalculerIndisponibilites();
    GrilleIndispoProf->RafraichirGrille();
    if (TGrilleZoomAvecLabel* v = FVolet.data()) {
        v->Grille()->FixerTypeGrille(FTypeVolet);
        v->Grille()->FixerRessourceGrille(FRessourceVolet);
        v->ActualiserTitre();
        PlacerJourneesVolet(true);
    }
    MettreAJourTitre();
}

void TFicheAffichageIndispoProf::MettreAJourTitre()
{
    std::string titre;
    if (FSession == 0 || FArticles.empty()) {
        titre = TitreAffichage({}, 0, {});
    } else if (FArticles.size() == 1) {
        const TArticleParticipant& a = FArticles.front();
        // The space is added only after a non-empty title of courtesy, so the name does not begin
        // with a blank when there is none.
        std::string civilite = a.Civilite != 0 ? LibelleCivilite(a.Civilite) : std::string();
        if (!civilite.empty())
            civilite += ' ';
        titre = civilite + a.Nom + " " + " - " + TraduireCle("FicAffIndispoProfIndisponibilites") + " " +
                LibelleSessionConseil(FSession);
    } else {
        titre = TitreAffichage({}, int32_t(FArticles.size()), TraduireCle("WinConstParticipantsMin"));
    }
    if (titre.empty())
        titre = TraduireCle("FicAffIndispoProfTitre");
    TitreAffichageIndispoProf->SetCaption(QString::fromStdString(titre));
}

void TFicheAffichageIndispoProf::DessinerCellule(QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect)
{
    const int32_t place = PlaceDeCellule(colonne, ligne);
    const bool tous = Bit(FTous, place);
    peintre.fillRect(rect, QCouleur(tous ? CouleurRouge() : GrilleIndispoProf->GrilleColor()));
    // A place closed to everybody is in both sets; the plain red wins and no hatching is drawn
    // over it.
    if (tous || !Bit(FCertains, place))
        return;
    // Red diagonal lines every 5 pixels, inside the cell less its right and bottom pixel.
    const QRect r = rect.adjusted(0, 0, -1, -1);
    peintre.save();
    peintre.setClipRect(r);
    peintre.setPen(QCouleur(CouleurRouge()));
    // The first line starts one cell height left of the cell, so that the upper left corner is
    // hatched too. In a cell 20 pixels high starting at x = 0, it runs from x = -20 at the bottom
    // to x = 0 at the top; the clip cuts what lies outside.
    for (int32_t x = r.left() - r.height(); x <= r.right(); x += 5)
        peintre.drawLine(x, r.bottom(), x + r.height(), r.top());
    peintre.restore();
}

void TFicheAffichageIndispoProf::MarquerRectangle(const QRect& cellules)
{
    for (int32_t c = cellules.left(); c <= cellules.right(); ++c)
        for (int32_t r = cellules.top(); r <= cellules.bottom(); ++r) {
            const int32_t p = PlaceDeCellule(c, r);
            // Both sets take the same value because the drag acts on all the participants
            // together: afterwards a place is closed to everybody or to nobody. Only the display's
            // bits change here, not the records.
            FixerBit(FTous, p, FAjout);
            FixerBit(FCertains, p, FAjout);
        }
}

void TFicheAffichageIndispoProf::AppuiCellule(int32_t colonne, int32_t ligne)
{
    FGlisser = false;
    // A drag needs the right to edit, a session, at least one participant and a cell inside the
    // grid; otherwise FGlisser stays false and the later moves and the release do nothing.
    if (cadre::ModeConsultation() || FSession == 0 || FArticles.empty() || colonne < 0 || ligne < 0 ||
        colonne >= GrilleIndispoProf->ColCount() || ligne >= FDureeParJour)
        return;
    FCelluleDepart = FCelluleCourante = QRect(colonne, ligne, 1, 1);
    FPlaceDepart = FPlaceCourante = PlaceDeCellule(colonne, ligne);
    // The first cell sets the direction for the whole drag. If it is red, the drag frees places;
    // if it is blank or hatched, the drag closes them.
    FAjout = !Bit(FTous, FPlaceDepart);
    GrilleIndispoProf->RafraichirGrille();
    FGlisser = true;
    // Lets the call below mark the pressed cell, although its place equals the current one. A
    // plain click thus handles one cell.
    FPremierMouvement = true;
    DeplacementCellule(colonne, ligne);
}

void TFicheAffichageIndispoProf::DeplacementCellule(int32_t colonne, int32_t ligne)
{
    if (!FGlisser)
        return;
    // Outside the grid the drag sticks to the nearest edge cell instead of stopping.
    colonne = std::clamp(colonne, 0, std::max(GrilleIndispoProf->ColCount() - 1, 0));
    ligne = std::clamp(ligne, 0, std::max(FDureeParJour - 1, 0));
    const int32_t place = PlaceDeCellule(colonne, ligne);
    if (place == FPlaceCourante && !FPremierMouvement)
        return;
    FPremierMouvement = false;
    const QRect cellule(colonne, ligne, 1, 1);
    // Both rectangles stretch from the pressed cell, one to the previous cell and one to the new.
    // Their union is what gets redrawn.
    const QRect avant = FCelluleDepart.united(FCelluleCourante), apres = FCelluleDepart.united(cellule);
    MarquerRectangle(apres);
    FCelluleCourante = cellule;
    FPlaceCourante = place;
    const QRect zone = avant.united(apres);
    GrilleIndispoProf->InvaliderCellules(QRect(QPoint(zone.left(), zone.top()), QPoint(zone.right(), zone.bottom())));
}

void TFicheAffichageIndispoProf::RelachementCellule()
{
    if (!FGlisser)
        return;
    FGlisser = false;
    // The union puts the corners in order whatever the direction of the drag: pressed at column 3,
    // row 6 and released at column 1, row 2, it gives days 1 to 3 and places 2 to 6, both ends
    // included.
    const QRect r = FCelluleDepart.united(FCelluleCourante);
    TRectanglePlaces rectangle;
    rectangle.JourDebut = r.left();
    rectangle.JourFin = r.right();
    rectangle.PlaceDebut = r.top();
    rectangle.PlaceFin = r.bottom();
    for (const TArticleParticipant& a : FArticles) {
        if (FAjout)
            RendreParticipantIndisponibleSurRectangle(FSession, a.Genre, a.Participant, rectangle, uint32_t(FDureeParJour));
        else
            RendreParticipantDisponibleSurRectangle(FSession, a.Genre, a.Participant, rectangle, uint32_t(FDureeParJour));
    }
    // Once the records are written, the occupation of the planning and the bits are computed again
    // from them, so the preview of the drag gives way to what was stored.
    CalculerOccupation(OccupationPlanningConseils());
    CalculerIndisponibilites();
    GrilleIndispoProf->RafraichirGrille();
    MarquerBaseModifiee();
    InfosGenre(faip::GenreParticipants).Affichage->Invalider(true, false);
}

void TFicheAffichageIndispoProf::Entrer()
{
    faip::Affichee = true;
    TitreAffichageIndispoProf->SetCaption(QString::fromStdString(TitreAffichage({}, 0, {})));
    Actualiser(0);
}

void TFicheAffichageIndispoProf::Sortir()
{
    // Emptying the session and participants here makes the next Entrer start from nothing. The
    // destructor also passes through here when the window is destroyed while displayed.
    FixerSessionIndispo(0);
    FixerParticipantsIndispo({});
    // The hooks are optional, so each is tested before the call.
    if (const auto& masquer = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        masquer();
    if (const auto& cacher = CrochetsDuPlanningConseils().CacherFicheConseil)
        cacher();
    // Lowered last: IndispoProfAffiche still answers true while the hooks run.
    faip::Affichee = false;
}

void TFicheAffichageIndispoProf::Actualiser(int32_t)
{
    // The session is asked for again at each refresh; when neither it nor its layout has changed,
    // the call returns without rebuilding.
    FixerSessionIndispo(SessionConseilCourante());
    TGrilleZoomAvecLabel* v = FVolet.data();
    if (v != nullptr) {
        v->Grille()->FixerTypeGrille(FTypeVolet);
        v->Grille()->FixerRessourceGrille(FRessourceVolet);
        v->ActualiserTitre();
    }
    // The message and the grids exclude each other: one missing element, session or participants,
    // brings the message back.
    const bool avec = FSession != 0 && !FArticles.empty();
    PanelMessageAffichageIndispoProf->setVisible(!avec);
    TitreAffichageIndispoProf->setVisible(avec);
    PanelIndisponibilites->setVisible(avec);
    PanelEmploiDuTemps->setVisible(avec && FRessourceVolet != 0 && v != nullptr && HorairesDefinis());
    if (avec) {
        PlacerJourneesVolet(false);
        if (v != nullptr) {
            const TypeInfosBase& infos = InfosBase();
            v->Grille()->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                                   : TCadreAdjust::caBarre);
        }
    }
    MettreAJourTitre();
    // Comes after the visibility changes, because the height given to the grid depends on whether
    // the timetable is hidden.
    Disposer();
}

void TFicheAffichageIndispoProf::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    static constexpr std::array<int32_t, 7> Largeurs{290, 500, 500, 580, 620, 660, 900};
    const int32_t classe = tailles.EtapeLargeur;
    // Width steps 1 to 7 read the table, so step 1 gives 290 and step 7 gives 900; a step outside
    // it gives 0. The height is left as the caller set it.
    largeur = classe >= 1 && classe <= 7 ? Largeurs[size_t(classe - 1)] : 0;
}

void TFicheAffichageIndispoProf::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

bool TFicheAffichageIndispoProf::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::Resize) {
        if (objet == PanelAffichageIndispoProf)
            Disposer();
        else if (objet == PanelIndisponibilites)
            GrilleIndispoProf->setGeometry(PanelIndisponibilites->rect());
        else if (objet == PanelEmploiDuTemps && FVolet != nullptr)
            FVolet->setGeometry(PanelEmploiDuTemps->rect());
    }
    // The event is not consumed: after the layout it goes on through the base class.
    return TFormAffichageVOK::eventFilter(objet, e);
}

void TFicheAffichageIndispoProf::Disposer()
{
    const QRect r = PanelAffichageIndispoProf->rect();
    TitreAffichageIndispoProf->setGeometry(0, 0, r.width(), faip::HauteurTitre);
    PanelMessageAffichageIndispoProf->setGeometry(r);
    LabelMessage->setGeometry(PanelMessageAffichageIndispoProf->rect().adjusted(10, 10, -10, -10));
    // The height under the title is split in eighths, 3 for the grid and 5 for the timetable. A
    // panel 429 high leaves 400, so u is 50: the grid takes 150 from y = 29 and the timetable 250
    // from y = 179.
    const int32_t u = std::max(r.height() - faip::HauteurTitre - 5, 0) / 8;
    // isHidden tells whether the panel itself was hidden, even if the window is not on screen yet;
    // a test of visibility would then give the wrong split.
    PanelIndisponibilites->setGeometry(0, faip::HauteurTitre + 5, r.width(),
                                       PanelEmploiDuTemps->isHidden() ? std::max(r.height() - faip::HauteurTitre - 5, 0)
                                                                      : 3 * u);
    PanelEmploiDuTemps->setGeometry(0, faip::HauteurTitre + 5 + 3 * u, r.width(), 5 * u);
    // Sized directly rather than through eventFilter, as Qt holds back the resize event of a
    // widget not yet shown, and the grid's width is read just below.
    GrilleIndispoProf->setGeometry(PanelIndisponibilites->rect());
    if (FVolet != nullptr)
        FVolet->setGeometry(PanelEmploiDuTemps->rect());
    if (FSession != 0 && GrilleIndispoProf->ColCount() > 5)
        GrilleIndispoProf->SetVisibleCol(
            std::min(GrilleIndispoProf->ColCount(), std::max(GrilleIndispoProf->width() / 50, 1)));
    // The timetable keeps the grid's columns in view, one under the other.
    if (FSession != 0 && FVolet != nullptr && FVolet->Grille()->ColCount() == GrilleIndispoProf->ColCount())
        FVolet->Grille()->SetVisibleCol(GrilleIndispoProf->VisibleColDemande());
}

void InscrireFicheAffichageIndispoProf()
{
    VOK_UNITE_INSCRITE();
    faip::Affichee = false;
    // Only the means of creating the window is registered; it is built when the function is
    // called, and the unique_ptr hands ownership to the caller.
    InscrireClasseAffichage("TFicheAffichageIndispoProf", [] { return std::make_unique<TFicheAffichageIndispoProf>(); });
}
