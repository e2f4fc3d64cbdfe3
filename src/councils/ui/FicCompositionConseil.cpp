/*
 * Settles how the make-up of new councils is chosen for a list of classes: after an existing
 * session, by periods of their shared calendar, or with the whole team. The constructor finds the
 * shared calendar and the sessions that cover all the classes, which decides the options offered.
 * Period ticks are edited in FChoix, whose row 0 stands for the whole calendar, and are copied to
 * FResultat once accepted. AppliquerComposition then writes the choice into the caller's
 * parameters, and must be called after OK and before the window goes.
 */
#include "councils/ui/FicCompositionConseil.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TextesPeriodes.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

// When set, it is called in place of the built-in period chooser. It returns true to accept, and
// the ticks are then taken from FChoix.
std::function<bool(TFicheCompositionConseil&)> TFicheCompositionConseil::ChoixPeriodes;

namespace fic_composition_conseil {

uint32_t CalendrierDeClasse(uint32_t classe)
{
    return cadre::SurArticle(TableClasse, classe, 0u, [](void* a) { return static_cast<const TClasse*>(a)->Calendrier; });
}

TPeriodeComposition Periode(uint32_t periode)
{
    TPeriodeComposition p;
    p.Nom = LibellePeriode(periode);
    p.Semaines = DomaineSemainesPeriode(periode);
    p.Periode = periode;
    if (TPeriode* table = HandlePeriodes(); table != nullptr) {
        // The read below moves the table's current record, so it must stay within the life of this
        // guard. If the period is not found, the colour keeps its default.
        XiPositionGuard garde(table);
        if (XiLireArticle(table, periode))
            p.Couleur = static_cast<uint32_t>(table->Couleur);
    }
    return p;
}

// The low byte is red: 0xFF8000 gives red 0, green 0x80 and blue 0xFF.
QColor Couleur(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Each class has a council of the session whose course has that class.
bool ChaqueClasseDansSession(uint32_t session, const std::vector<uint32_t>& classes)
{
    for (const uint32_t classe : classes) {
        // Returning true ends the walk at the first council whose course has the class. One class
        // without such a council is enough to reject the session.
        const bool trouve = ParcourirConseilsDeSession(session, [&] {
            return ChercherRelationCoursRessource(GenreRessource::Classe, classe,
                                                  CoursDeConseil(XiNumeroCourant(ConseilsDeClasse::Courant())));
        });
        if (!trouve)
            return false;
    }
    // An empty list of classes would pass the loop untested; refusing it here means that no
    // session becomes a candidate without classes.
    return !classes.empty();
}

} // namespace fic_composition_conseil
namespace fcc = fic_composition_conseil;

// The strip of the periods kept: a segment a period, its colour when checked, white when not.
class TBandePeriodesComposition : public QWidget {
public:
    TBandePeriodesComposition(TFicheCompositionConseil& fiche, QWidget* parent) : QWidget(parent), FFiche(fiche)
    {
        setObjectName(QStringLiteral("PaintBoxPeriode"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        FFiche.PeindrePeriodes(p, rect());
    }

private:
    // Held by reference: the strip is a child of the window's client zone and goes with it. The
    // periods are read at each paint, so update() is enough to show new ticks.
    TFicheCompositionConseil& FFiche;
};

// The parameters are kept by reference, so the caller's structure must outlive the window. The
// constructor reads Classes from it and writes nothing to it.
TFicheCompositionConseil::TFicheCompositionConseil(TParamCreationConseil& parametres, QWidget* owner)
    : TFichePreparee<TQxSkinFormArrondie>(owner), FParametres(parametres)
{
    setObjectName(QStringLiteral("FicheCompositionConseil"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    SetCaption(TexteTraduit("FicCompositionConseilTitre"));
    LabelPresence = new QLabel(QStringLiteral(" ") + TexteTraduit("FicCompositionConseilPresenceProf"), zone);
    LabelPresence->setGeometry(8, 8, 380, 18);
    RdBtnSession = new TQxSkinRadioButton(zone);
    RdBtnSession->setObjectName(QStringLiteral("RdBtnSession"));
    RdBtnSession->SetCaption(TexteTraduit("FicCompositionConseilSelonSession"));
    RdBtnSession->setGeometry(16, 34, 220, 18);
    CBPresenceSession = new TQxbsSkinComboBox(zone);
    CBPresenceSession->setObjectName(QStringLiteral("CBPresenceSession"));
    CBPresenceSession->setGeometry(240, 32, 148, 18);
    CBConserverCritere = new TQxSkinCheckBox(zone);
    CBConserverCritere->setObjectName(QStringLiteral("CBConserverCritere"));
    CBConserverCritere->SetCaption(TexteTraduit("FicCompositionConseilCritereObligatoire"));
    CBConserverCritere->setGeometry(34, 58, 354, 18);
    RdBtnPeriode = new TQxSkinRadioButton(zone);
    RdBtnPeriode->setObjectName(QStringLiteral("RdBtnPeriode"));
    RdBtnPeriode->SetCaption(TexteTraduit("FicCompositionConseilSelonPeriode"));
    RdBtnPeriode->setGeometry(16, 88, 372, 18);
    for (TQxSkinRadioButton* b : {RdBtnSession, RdBtnPeriode})
        b->SetGroupeIndex(1);
    PaintBoxPeriode = new TBandePeriodesComposition(*this, zone);
    PaintBoxPeriode->setGeometry(34, 112, 354, 14);
    BtnAnnuler = CreerBoutonDialogue(zone, TBoutonDialogue::Annuler, TexteTraduit("FicCompositionConseilAnnuler"),
                                     QRect(210, 138, 86, 25));
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnValider = CreerBoutonDialogue(zone, TBoutonDialogue::OK, TexteTraduit("FicCompositionConseilValider"),
                                     QRect(302, 138, 86, 25));
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    SetClientWidth(396);
    SetClientHeight(170);

    // The calendar all classes share, when it has more than one period.
    const std::vector<uint32_t>& classes = parametres.Classes;
    if (!classes.empty()) {
        // The first class sets the calendar the others are compared with. If it has none (0) or a
        // single period, or if one class differs, FCalendrier stays 0 and the period option turns
        // into the whole team.
        const uint32_t premier = fcc::CalendrierDeClasse(classes.front());
        if (premier != 0 && NombrePeriodesCalendrier(premier) > 1 &&
            std::all_of(classes.begin(), classes.end(), [&](uint32_t c) { return fcc::CalendrierDeClasse(c) == premier; }))
            FCalendrier = premier;
    }
    if (FCalendrier != 0) {
        TListeCardinaux periodes;
        ListerPeriodesCalendrier(FCalendrier, false, periodes);
        for (uint32_t i = 0; i < periodes.Nombre; ++i)
            FResultat.push_back(fcc::Periode(periodes.Elements[i]));
        // The numbers have been turned into entries of FResultat by now, so the list can be
        // released.
        LibererListeCardinaux(periodes);
        uint32_t annee = 0;
        if (TPeriode* table = HandlePeriodes(); table != nullptr) {
            XiPositionGuard garde(table);
            if (ChercherPeriodeAnneeComplete())
                annee = PeriodeCourante();
        }
        // Row 0 of the chooser. If no full-year period is found, its name is just the calendar's
        // label after a space.
        TPeriodeComposition entete = annee != 0 ? fcc::Periode(annee) : TPeriodeComposition{};
        entete.Nom += " " + LibelleDuCalendrier(FCalendrier);
        FChoix.push_back(entete);
        // Row i + 1 of FChoix is period i of FResultat: 3 periods make 4 rows. RdBtnPeriodeClick
        // relies on this shift to copy the ticks back.
        FChoix.insert(FChoix.end(), FResultat.begin(), FResultat.end());
    }
    ParcourirSessionsConseil(3, [&] {
        const uint32_t session = XiNumeroCourant(SessionsConseil::Courant());
        if (fcc::ChaqueClasseDansSession(session, classes))
            FCandidates.push_back(session);
        return false;
    });

    // The initial checks are made without notification, and the click handlers are attached at the
    // end, so that building the window cannot open the period chooser.
    RdBtnSession->CocherSansNotification(FCalendrier != 0);
    RdBtnPeriode->CocherSansNotification(FCalendrier == 0);
    if (FCalendrier == 0)
        RdBtnPeriode->SetCaption(TexteTraduit("FicCompositionConseilTouteEquipe"));
    CBPresenceSession->setEnabled(FCalendrier != 0);
    CBConserverCritere->setEnabled(FCalendrier != 0);
    PaintBoxPeriode->setVisible(FCalendrier != 0);
    for (const uint32_t s : FCandidates)
        CBPresenceSession->addItem(QString::fromStdString(LibelleSessionConseil(s)));
    // With -1, AppliquerComposition finds no candidate and leaves SessionSource at 0.
    CBPresenceSession->setCurrentIndex(FCandidates.empty() ? -1 : 0);
    RdBtnSession->OnClick = [this](QObject*) { RdBtnSessionClick(); };
    RdBtnPeriode->OnClick = [this](QObject*) { RdBtnPeriodeClick(); };
}

void TFicheCompositionConseil::RdBtnSessionClick()
{
    // Both buttons are set by hand, since RdBtnPeriodeClick also calls this method to go back when
    // the chooser is cancelled.
    RdBtnSession->CocherSansNotification(true);
    RdBtnPeriode->CocherSansNotification(false);
    CBPresenceSession->setEnabled(true);
    CBConserverCritere->setEnabled(true);
}

void TFicheCompositionConseil::RdBtnPeriodeClick()
{
    RdBtnPeriode->CocherSansNotification(true);
    RdBtnSession->CocherSansNotification(false);
    CBPresenceSession->setEnabled(false);
    CBConserverCritere->setEnabled(false);
    // Without a shared calendar this option means the whole team, and there are no periods to
    // choose.
    if (FCalendrier == 0)
        return;
    // A refused choice returns to the session option and leaves FResultat with its former ticks.
    if (!(ChoixPeriodes ? ChoixPeriodes(*this) : ChoisirPeriodesComposition())) {
        RdBtnSessionClick();
        return;
    }
    // The chooser's checks go to the result, row by row (its first row is the whole year).
    for (size_t i = 0; i < FResultat.size() && i + 1 < FChoix.size(); ++i)
        FResultat[i].Coche = FChoix[i + 1].Coche;
    PaintBoxPeriode->update();
}

bool TFicheCompositionConseil::BasculerPeriode(int32_t ligne)
{
    if (ligne >= 0 && static_cast<size_t>(ligne) < FChoix.size()) {
        // The header row gives all rows the opposite of its own state: with 2 periods of 3 ticked
        // it is clear, so a click ticks all three, and the next click clears them.
        if (ligne == 0) {
            const bool coche = !FChoix[0].Coche;
            for (TPeriodeComposition& p : FChoix)
                p.Coche = coche;
        } else {
            const bool coche = !FChoix[static_cast<size_t>(ligne)].Coche;
            // Rows that carry the same period number change together, so one period cannot be both
            // ticked and clear.
            const uint32_t periode = FChoix[static_cast<size_t>(ligne)].Periode;
            for (size_t i = 1; i < FChoix.size(); ++i)
                if (i == static_cast<size_t>(ligne) || FChoix[i].Periode == periode)
                    FChoix[i].Coche = coche;
            // The header follows the others: ticking the last clear period ticks it, and clearing
            // one period clears it.
            FChoix[0].Coche = std::all_of(FChoix.begin() + 1, FChoix.end(), [](const auto& p) { return p.Coche; });
        }
    }
    // Tells whether at least one row is ticked. A row out of range changes nothing and just gets
    // this answer.
    return std::any_of(FChoix.begin(), FChoix.end(), [](const auto& p) { return p.Coche; });
}

bool TFicheCompositionConseil::ChoisirPeriodesComposition()
{
    TFicheSelection* fs = FicheSelection();
    if (fs == nullptr)
        return false;
    TFicheSelection& f = *fs;
    f.Preparer(0, 0, false, false, false);
    f.SetCaption(TexteTraduit("FicCompositionConseilPeriodes"));
    f.ListeSelection->SupprimerColonnes();
    const double debutAnnee = InfosBase().DateDebutAnnee;
    f.ListeSelection->AjouterColonne(
        "1", 350, nullptr, nullptr,
        [this, debutAnnee](TVokStringList* l, int32_t, int32_t rang, QRect& r, TListVokDrawState) {
            // The rank received counts the fixed rows: with one of them, rank 1 is FChoix[0].
            const int32_t i = rang - l->FixedRows();
            QPainter* p = l->Canvas();
            if (p == nullptr || i < 0 || static_cast<size_t>(i) >= FChoix.size())
                return;
            const TPeriodeComposition& periode = FChoix[static_cast<size_t>(i)];
            p->fillRect(r, i == 0 ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
            if (periode.Coche) {
                const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
                if (!coche.isNull())
                    p->drawImage(QPoint(r.left() + 2, r.center().y() - coche.height() / 2), coche);
            }
            QString texte = QString::fromStdString(periode.Nom);
            // Leaves 22 pixels on the left for the tick, whether or not it is drawn, so that the
            // names stay aligned.
            QRect zone = r.adjusted(22, 0, -2, 0);
            if (i != 0) {
                texte += QStringLiteral(" (") +
                         QString::fromStdString(TexteDateDebutSemaines(periode.Semaines, 0, debutAnnee)) +
                         QStringLiteral(" - ") +
                         QString::fromStdString(TexteDateFinSemaines(periode.Semaines, 0, debutAnnee)) +
                         QStringLiteral(") ");
                // The last tenth of the row shows the period's colour, 35 pixels for a width of
                // 350, and the text stops short of it. The header row has neither dates nor
                // colour.
                const int32_t dixieme = r.width() / 10;
                p->fillRect(QRect(r.right() - dixieme, r.top() + 1, dixieme, r.height() - 2), fcc::Couleur(periode.Couleur));
                zone.setRight(r.right() - dixieme - 4);
            }
            p->setPen(Qt::black);
            p->drawText(zone, Qt::AlignVCenter | Qt::AlignLeft, texte);
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
    // A click ticks its row; the validate button follows what is ticked.
    const std::vector<TPeriodeComposition> avant = FChoix;
    // A negative row is passed on as -1, which ticks nothing and asks whether validation is
    // possible.
    f.SurBasculerPeriode = [this, &f](int32_t ligne) {
        const bool possible = BasculerPeriode(ligne < 0 ? -1 : ligne);
        f.ListeSelection->Liste()->update();
        return possible;
    };
    PlacerAuProchainAffichage() = true;
    const int32_t resultat = f.Executer(geometry(), static_cast<int32_t>(FChoix.size()));
    // The callback captures this window, while the selection form comes from FicheSelection() and
    // is not owned here; left in place, it could be called after the window is gone.
    f.SurBasculerPeriode = nullptr;
    // Clicks change FChoix at once, so anything but acceptance puts back the copy taken before the
    // chooser ran.
    if (resultat != 1)
        FChoix = avant;
    return resultat == 1;
}

void TFicheCompositionConseil::PeindrePeriodes(QPainter& p, const QRect& zone) const
{
    if (FResultat.empty())
        return;
    const int32_t n = static_cast<int32_t>(FResultat.size());
    for (int32_t i = 0; i < n; ++i) {
        // Each width is the difference of two rounded edges, so the segments meet without gaps: 3
        // periods over 100 pixels have edges at 0, 33, 66 and 100, hence widths of 33, 33 and 34.
        const QRect segment(zone.left() + zone.width() * i / n, zone.top(), zone.width() * (i + 1) / n - zone.width() * i / n,
                            zone.height());
        p.fillRect(segment, FResultat[static_cast<size_t>(i)].Coche ? fcc::Couleur(FResultat[static_cast<size_t>(i)].Couleur)
                                                                   : QColor(Qt::white));
        p.setPen(QColor(0x80, 0x80, 0x80));
        // With this pen drawRect reaches one pixel beyond the rectangle's width and height; the
        // adjustment keeps the border inside its segment.
        p.drawRect(segment.adjusted(0, 0, -1, -1));
    }
}

void TFicheCompositionConseil::AppliquerComposition()
{
    // Both fields are reset first, so that a value left in the caller's structure cannot survive
    // beside the new choice. Then one of three cases applies: source session, ticked periods or
    // whole team.
    FParametres.EquipeComplete = false;
    FParametres.SessionSource = 0;
    if (!RdBtnPeriode->Checked()) {
        // The box's rows were added in the order of FCandidates, so its index is also the index of
        // the session. In this case Periodes is left as the caller gave it.
        const int i = CBPresenceSession->currentIndex();
        if (i >= 0 && static_cast<size_t>(i) < FCandidates.size())
            FParametres.SessionSource = FCandidates[static_cast<size_t>(i)];
    } else if (FCalendrier != 0) {
        // Emptied before filling, so that periods already in the caller's list do not mix with the
        // ticked ones.
        FParametres.Periodes.clear();
        for (const TPeriodeComposition& p : FResultat)
            if (p.Coche)
                FParametres.Periodes.push_back(p.Periode);
    } else {
        FParametres.EquipeComplete = true;
        FParametres.Periodes.clear();
    }
    // Read in all three cases, even when the period option has greyed the box.
    FParametres.GarderObligatoire = CBConserverCritere->Checked();
}

std::vector<uint32_t> ClassesDeLaSelection()
{
    std::vector<uint32_t> classes;
    TFicheSelection* f = FicheSelection();
    if (f == nullptr || TableLignesSelection() == nullptr)
        return classes;
    // Selected rows are numbered from 1. TableLignesSelection() is read after a successful
    // positioning, as it then describes that row; rows of another kind than a class are skipped.
    for (int32_t i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
        if (PositionnerSurLigneListe(static_cast<int32_t>(f->ListeSelection->LigneSelectionnee(i))) &&
            TableLignesSelection()->Genre == GenreRessource::Classe)
            classes.push_back(TableLignesSelection()->Article);
    return classes;
}

bool ChoisirCompositionDeClasses(TParamCreationConseil& parametres)
{
    TFicheCompositionConseil fiche(parametres);
    // With no session covering all the classes the dialog is not shown: the whole team is taken
    // and true returned, while the other fields keep the caller's values.
    if (fiche.Candidates().empty()) {
        parametres.EquipeComplete = true;
        return true;
    }
    // On cancel nothing has been written to the parameters, since AppliquerComposition is the one
    // method that fills them.
    if (fiche.exec() != ResultatMessage::OK)
        return false;
    fiche.AppliquerComposition();
    return true;
}

bool ChoisirCompositionConseils(TParamCreationConseil& parametres)
{
    // Classes is replaced even if the dialog is then cancelled. An empty selection has no
    // candidate session, so the call returns true with the whole team and shows no dialog.
    parametres.Classes = ClassesDeLaSelection();
    return ChoisirCompositionDeClasses(parametres);
}
