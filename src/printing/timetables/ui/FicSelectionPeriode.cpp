/*
 * Lists the periods of two calendars with a tick beside each, and turns the ticks into a set of
 * weeks. The constructor builds FLignes once, and the index of a row in it is also its row number
 * in the list. Initialiser derives the first ticks from a set of weeks. A click then goes from
 * ClicLigne through PeriodeDeLigne to BasculerPeriode, which changes FSemainesCochees and has the
 * ticks in FPeriodesCochees worked out again from it. After Initialiser the weeks lead and the
 * ticks follow, so code that changes the weeks must also call CocherPeriodesCouvertes.
 */
#include "printing/timetables/ui/FicSelectionPeriode.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace fic_selection_periode {

// Sizes in pixels. The list is 322 - 16 = 306 wide, so the column of 280 leaves 26 for the
// vertical scroll bar and the borders.
constexpr int32_t LargeurFiche = 322;
constexpr int32_t LargeurColonne = 280;
constexpr int32_t HauteurListeMax = 300;
constexpr int32_t LargeurBouton = 80, HauteurBouton = 22;

const QImage& CocheVerte()
{
    static const QImage image = ImageRessource("CocheVerte");
    return image;
}

TypeDomaineHebdomadaire AnneeComplete()
{
    return TypeDomaineHebdomadaire::DeA(1, 52);
}

// Every week of `semaines` also in `dans`; false for a period with no week of the school year, which has
// nothing to tick.
bool Couvre(const TypeDomaineHebdomadaire& dans, const TypeDomaineHebdomadaire& semaines)
{
    // With `semaines` 3 to 4 and `dans` 1 to 4 the difference is empty, so the answer is true;
    // with `dans` 1 to 3 week 4 remains and it is false. The first test is needed because an empty
    // set minus anything is also empty.
    return !semaines.EstVide() && (semaines - dans).EstVide();
}

} // namespace fic_selection_periode

TFicheSelectionPeriode::TFicheSelectionPeriode(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace fic_selection_periode;
    setObjectName(QStringLiteral("FicheSelectionPeriode"));
    // The rows of each calendar that has periods: its header, then its runs of weeks.
    for (int32_t rang = 1; rang <= 2; ++rang) {
        TLignePeriode* table = nullptr;
        ListerPeriodesDuCalendrierDeRang(rang, table, ModeLignesLibelles);
        // A calendar without periods gets no header either, so the list can hold the rows of one
        // calendar or none at all.
        if (::NombreLignes(table) > 0) {
            FLignes.push_back({rang, true, {}});
            PourChaqueLigne(table, [&](TLignePeriode& l) {
                // The entry is copied into the row, because the table it comes from is released at
                // the end of this pass.
                FLignes.push_back({rang, false, l});
                return 0;
            });
        }
        LibererTableTemporaire(table);
    }

    ListePeriodesCalendrier = new TQxSkinListe(ZoneClient());
    ListePeriodesCalendrier->setObjectName(QStringLiteral("ListePeriodesCalendrier"));
    TVokStringList* l = ListePeriodesCalendrier->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(0);
    l->SetVokOptions(0);
    ListePeriodesCalendrier->SetScrollBars(TScrollStyle::ssVertical);
    ListePeriodesCalendrier->LibelleSelection().SetVisible(false);
    ListePeriodesCalendrier->LibelleExtraction().SetVisible(false);
    ListePeriodesCalendrier->AjouterColonne(
        "1", LargeurColonne, nullptr, nullptr,
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) { DessinerLigne(ligne, rect); },
        nullptr, "");
    const int32_t lignes = NombreLignes();
    ListePeriodesCalendrier->InitialiserLignes(lignes, 0, 0);
    ListePeriodesCalendrier->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x,
                                                  int32_t y) {
        if (bouton != Qt::LeftButton)
            return;
        ListePeriodesCalendrier->ViderSelection();
        const TListCoord c = ListePeriodesCalendrier->Liste()->CelluleAuPoint(x, y);
        // There are no fixed rows, so the row of the cell is directly an index in FLignes. A click
        // below the last row is dropped by PeriodeDeLigne, which answers 0.
        ClicLigne(c.Y);
    };
    ListePeriodesCalendrier->SurAccederHint = [this](QObject*, uint32_t, uint32_t ligne, TypeNomColonne&,
                                                     int32_t& largeur) {
        // The width is the one left by the last DessinerLigne, and 0 before any row is painted.
        // The row number received here counts from 1, hence the subtraction.
        largeur = FLargeurHint;
        return TexteLigne(static_cast<int32_t>(ligne) - 1).toStdString();
    };

    // One pixel is added per row and one more for the edge: 10 rows of 20 pixels give 200 + 10 + 1
    // = 211. Beyond 300 the list stops growing and scrolls.
    const int32_t hauteurListe =
        std::min(HauteurListeMax, lignes * l->DefaultRowHeight() + lignes + 1);
    ListePeriodesCalendrier->setGeometry(8, 8, LargeurFiche - 16, hauteurListe);
    SetClientWidth(LargeurFiche);
    const int32_t hautBoutons = ListePeriodesCalendrier->y() + hauteurListe + 10;
    const int32_t hauteur = hautBoutons + HauteurBouton + 10;
    const auto bouton = [this, hautBoutons](int32_t x) {
        auto* b = new TQxbsSkinButton(ZoneClient());
        b->setGeometry(x, hautBoutons, LargeurBouton, HauteurBouton);
        return b;
    };
    BtnFermer = bouton(8);
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->OnClick = [this](QObject*) { reject(); };
    BtnValider = bouton(LargeurFiche - 8 - LargeurBouton);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetDefault(true);
    BtnValider->SetModalResult(QDialog::Accepted);
    SetClientHeight(hauteur);
    SetCaption(QStringLiteral("Sélection des périodes"));
    BtnFermer->SetCaption(QStringLiteral("Fermer"));
    BtnValider->SetCaption(QStringLiteral("Valider"));
}

TFicheSelectionPeriode::~TFicheSelectionPeriode() = default;

void TFicheSelectionPeriode::showEvent(QShowEvent* e)
{
    SetCaption(QStringLiteral("Sélection des périodes"));
    BtnFermer->SetCaption(QStringLiteral("Fermer"));
    BtnValider->SetCaption(QStringLiteral("Valider"));
    TQxSkinFormArrondie::showEvent(e);
}

void TFicheSelectionPeriode::Initialiser(const TypeDomaineHebdomadaire& semaines)
{
    // The school year's weeks are widened to weeks 1 to 52, so SemainesReference can differ from
    // the argument.
    FSemainesReference = semaines == SemainesAnneeScolaire() ? fic_selection_periode::AnneeComplete() : semaines;
    FSemainesCochees = {};
    FPeriodesCochees.clear();
    const TypeDomaineHebdomadaire annee = SemainesAnneeScolaire();
    ParcourirPeriodes(
        0,
        [&] {
            const uint32_t p = PeriodeCourante();
            const TypeDomaineHebdomadaire d = DomaineSemainesPeriode(p);
            // Only the weeks of the period inside the school year have to be covered, but line by
            // line all its weeks are added, even those outside. A period covered in part adds
            // nothing: a reference of week 5 alone against a period of weeks 5 to 8 gives no tick.
            if (fic_selection_periode::Couvre(FSemainesReference, d & annee)) {
                FPeriodesCochees.insert(p);
                FSemainesCochees = FSemainesCochees | d;
            }
            return 0;
        },
        true);
    ListePeriodesCalendrier->update();
}

TypeDomaineHebdomadaire TFicheSelectionPeriode::SemainesChoisies() const
{
    const TypeDomaineHebdomadaire choisies = FSemainesCochees & SemainesAnneeScolaire();
    // Weeks outside the school year may have come from Initialiser, so they are cut off before the
    // test for an empty choice. The fallback is the stored reference, which may be weeks 1 to 52.
    return choisies.EstVide() ? FSemainesReference : choisies;
}

void TFicheSelectionPeriode::CocherPeriodesCouvertes()
{
    // The ticks are rebuilt from nothing because periods can share weeks. With A on weeks 1 to 4
    // and B on 3 to 6 both ticked, unticking A takes weeks 3 and 4 from B, which loses its tick
    // too while weeks 5 and 6 stay chosen.
    FPeriodesCochees.clear();
    const TypeDomaineHebdomadaire annee = SemainesAnneeScolaire();
    ParcourirPeriodes(
        0,
        [&] {
            const uint32_t p = PeriodeCourante();
            if (fic_selection_periode::Couvre(FSemainesCochees, DomaineSemainesPeriode(p) & annee))
                FPeriodesCochees.insert(p);
            return 0;
        },
        true);
}

void TFicheSelectionPeriode::BasculerPeriode(uint32_t periode)
{
    if (periode == 0)
        return;
    const TypeDomaineHebdomadaire d = DomaineSemainesPeriode(periode);
    // Unticking removes the weeks of the period outside the school year as well, since Initialiser
    // may have put them there; ticking adds only those inside it.
    if (EstCochee(periode))
        FSemainesCochees = FSemainesCochees - d;
    else
        FSemainesCochees = FSemainesCochees | (d & SemainesAnneeScolaire());
    CocherPeriodesCouvertes();
}

bool TFicheSelectionPeriode::EstEnTete(int32_t ligne) const
{
    return ligne >= 0 && ligne < NombreLignes() && FLignes[static_cast<size_t>(ligne)].EnTete;
}

uint32_t TFicheSelectionPeriode::PeriodeDeLigne(int32_t ligne) const
{
    if (ligne < 0 || ligne >= NombreLignes())
        return 0;
    const TLigneChoix& l = FLignes[static_cast<size_t>(ligne)];
    // The headers of both calendars give the same period, so they are ticked and unticked
    // together. The same holds for several runs of weeks of one period.
    return l.EnTete ? IdentPeriodeAnneeComplete() : l.Entree.Periode;
}

QString TFicheSelectionPeriode::TexteLigne(int32_t ligne) const
{
    if (ligne < 0 || ligne >= NombreLignes())
        return {};
    const TLigneChoix& l = FLignes[static_cast<size_t>(ligne)];
    if (l.EnTete)
        return TexteTraduit("WinCalendrierAnneeComplete") + QStringLiteral(" - ") +
               QString::fromStdString(LibelleCalendrier(CalendrierDeRang(l.Rang)));
    const double premier = InfosBase().DateDebutAnnee;
    // The name belongs to the period and the dates to this run, so two runs of one period show the
    // same name with different dates.
    return QString::fromStdString(LibellePeriode(l.Entree.Periode)) + QStringLiteral(" (") +
           QString::fromStdString(TexteDateDebutDomaine(l.Entree, 0, premier)) + QStringLiteral(" - ") +
           QString::fromStdString(TexteDateFinDomaine(l.Entree, 0, premier)) + QStringLiteral(") ");
}

void TFicheSelectionPeriode::ClicLigne(int32_t ligne)
{
    const uint32_t periode = PeriodeDeLigne(ligne);
    if (periode == 0)
        return;
    BasculerPeriode(periode);
    // The whole list is repainted, as one toggle can change the ticks of other rows.
    ListePeriodesCalendrier->Liste()->update();
}

void TFicheSelectionPeriode::DessinerLigne(int32_t ligne, const QRect& rect)
{
    QPainter* p = ListePeriodesCalendrier->Liste()->Canvas();
    if (p == nullptr || ligne < 0 || ligne >= NombreLignes())
        return;
    const TLigneChoix& l = FLignes[static_cast<size_t>(ligne)];
    const QImage& coche = fic_selection_periode::CocheVerte();
    const int32_t w = rect.width(), h = rect.height();
    QRect boite(rect.left() + 1, rect.top(), coche.width(), h);
    // In a row taller than the picture the tick is centred: a row of 20 and a tick of 12 put it 4
    // pixels down.
    if (h > coche.height())
        boite = QRect(boite.left(), rect.top() + (h - coche.height()) / 2, coche.width(), coche.height());
    // The text takes what the tick and the colour patch leave. For a row of 280 and a tick of 16
    // that is 280 - 21 - 32 = 227 pixels, and the patch after it gets 29.
    const QRect texte(boite.right() + 1 + 3, rect.top(), std::max(0, w - (coche.width() + 5) - (w / 10 + 4)), h);
    const QRect pastille(texte.right() + 2, rect.top() + 2, std::max(0, rect.right() - 3 - texte.right() - 1), h - 4);
    p->save();
    if (l.EnTete) {
        TJeuxCouleurs jeu = TQxSkinListe::JeuCouleursListeParDefaut();
        // The default colours stand unless the application has set a hook, which receives them and
        // may change them.
        if (const auto& skin = CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin)
            skin(1, jeu);
        p->fillRect(rect, QCouleur(jeu.Couleurs[0]));
    } else {
        p->fillRect(rect, Qt::white);
        p->fillRect(pastille, QCouleur(static_cast<TColor>(l.Entree.Couleur)));
    }
    if (EstCochee(PeriodeDeLigne(ligne)) && !coche.isNull())
        p->drawImage(boite.topLeft(), coche);
    p->setPen(Qt::black);
    p->setBrush(Qt::NoBrush);
    EcrireTexteCellule(*p, texte, 0, 0, TexteLigne(ligne), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    p->restore();
    // The part of the row that the text does not get, 21 + 32 = 53 pixels in the same example,
    // kept for the hint callback.
    FLargeurHint = coche.width() + 5 + (w / 10 + 4);
}
