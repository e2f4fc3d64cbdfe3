/*
 * Builds lists of check boxes, one per regime or exit regime with the number of students who have
 * it, and works out weeks, open days and holidays for the same screen. The creation functions fill
 * a list with hidden boxes; laying it out then shows the boxes with the highest counts, in label
 * order. The pop-up offers the whole list and works on pending states, copied to the real checks
 * only on validation. The list's order is shared state, changed by layout and pop-up alike. The
 * day functions take a rank among the open days, not a weekday.
 */
#include "placement/ui/WinAffPermanence.h"

#include "controls/lists/QxSelec.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/calendar/VclEdDom.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/DateUtils.h"
#include "framework/base/FormatSettings.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"
#include "model/records/Eleves.h"
#include "model/records/TablesReference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace win_aff_permanence {

// The students of each regime and exit regime, in one walk of the students.
struct TEffectifs {
    // Keyed by record number. A record that no student refers to has no entry rather than a zero.
    std::map<uint32_t, uint32_t> Regimes, RegimesSortie;
};
TEffectifs CompterEleves()
{
    TEffectifs e;
    auto* eleve = static_cast<TEleve*>(cadre::Handle(TableEleve));
    if (eleve == nullptr)
        return e;
    XiPositionGuard garde(eleve);
    for (uint32_t n : cadre::NumerosDansIndex(TableEleve, 0)) {
        if (!XiLireArticle(eleve, n))
            continue;
        // The map's operator[] takes its key by reference, which cannot bind to a packed field,
        // hence the local copies.
        const uint32_t regime = eleve->Regime, sortie = eleve->RegimeSortie; // packed fields, copied
        ++e.Regimes[regime];
        ++e.RegimesSortie[sortie];
    }
    return e;
}

// Boxes are created without a parent and stay hidden until Disposer gives them a panel. If the
// index yields records 7 then 3 and the counts hold only {3: 12}, box 7 gets count 0 and rank 0,
// box 3 gets count 12 and rank 1.
template <class Boite>
void Creer(TListeCheckBoxArticles& liste, const cadre::Table& table, int32_t indexLibelle,
           const std::map<uint32_t, uint32_t>& effectifs)
{
    int32_t rang = 0;
    for (uint32_t n : cadre::NumerosDansIndex(table, indexLibelle)) {
        auto* boite = new Boite(n);
        const auto it = effectifs.find(n);
        boite->FixerComptes(it != effectifs.end() ? it->second : 0, rang++);
        boite->hide();
        liste.Ajouter(boite);
    }
}

// The pop-up's provider: a click toggles the pending state of the row's box; validation applies them.
class TFournisseurCoches : public TCustomNotifiableSelecSansRefcount {
public:
    explicit TFournisseurCoches(TListeCheckBoxArticles& liste) : FListe(liste) {}
    bool Remplir(TQxSelec*, TSelectionSelec& selection, int32_t& nombreLignes, int32_t) override
    {
        selection.clear();
        nombreLignes = int32_t(FListe.Nombre());
        return false;
    }
    uint8_t EtatLigne(TQxSelec*, int32_t ligne) override
    {
        return ligne >= 0 && size_t(ligne) < FListe.Nombre() && FListe.Boite(size_t(ligne))->EnAttente ? 1 : 0;
    }
    // Row r is box r, so the list must keep its order while the window is open. Only the pending
    // states change here; ChoisirArticles copies them to the checks.
    bool Valider(TQxSelec* selec, const TSelectionSelec&) override
    {
        // The window keeps the rows the user toggled: with the boxes' states they make the pending states.
        for (size_t r = 0; r < FListe.Nombre(); ++r)
            FListe.Boite(r)->EnAttente = selec->EtatCoche(int32_t(r)) == 1;
        return true;
    }

private:
    TListeCheckBoxArticles& FListe;
};

} // namespace win_aff_permanence
namespace wap = win_aff_permanence;

TCheckBoxArticle::TCheckBoxArticle(uint32_t article, QWidget* parent) : TQxSkinCheckBox(parent), FArticle(article) {}

uint32_t TCheckBoxRegime::Poids() const { return FEffectif; }
std::string TCheckBoxRegime::LibelleArticle() const
{
    const std::string libelle = LibelleLongRegime(Article());
    return libelle.empty() ? TraduireCle("FicAffPermanenceEleveAucunRegime") : libelle;
}
// The key is empty for the placeholder, so its place in the order does not depend on how its text
// is translated.
std::string TCheckBoxRegime::CleTri() const
{
    return LibelleLongRegime(Article()).empty() ? std::string() : LibelleArticle();
}

uint32_t TCheckBoxRegimeSortie::Poids() const { return FEffectif; }
// The code, not the label, decides on the placeholder: an exit regime with a code but no label
// shows an empty text.
std::string TCheckBoxRegimeSortie::LibelleArticle() const
{
    if (CodeRegimeSortie(Article()).empty())
        return TraduireCle("FicAffPermanenceEleveAucunRegimeSortie");
    return LibelleRegimeSortie(Article());
}
std::string TCheckBoxRegimeSortie::CleTri() const
{
    return CodeRegimeSortie(Article()).empty() ? std::string() : LibelleArticle();
}

// QPointer becomes null when its widget is destroyed, and deleting null does nothing, so no box is
// deleted twice. The raw pointers in FBoites could not tell.
TListeCheckBoxArticles::~TListeCheckBoxArticles()
{
    // A box whose panel went first went with it.
    for (const QPointer<TCheckBoxArticle>& b : FGardes)
        delete b.data();
}

// The two vectors match by index only until the first sort, which reorders FBoites and leaves
// FGardes alone.
void TListeCheckBoxArticles::Ajouter(TCheckBoxArticle* boite)
{
    FBoites.push_back(boite);
    FGardes.emplace_back(boite);
}

// Highest count first. The sort is stable, so equal counts keep the order the list had before the
// call.
void TListeCheckBoxArticles::TrierParEffectif()
{
    std::stable_sort(FBoites.begin(), FBoites.end(),
                     [](const TCheckBoxArticle* a, const TCheckBoxArticle* b) { return a->Poids() > b->Poids(); });
}

void TListeCheckBoxArticles::TrierParLibelle()
{
    // As the user's language orders words, case ignored: the placeholder's empty key first.
    std::stable_sort(FBoites.begin(), FBoites.end(), [](const TCheckBoxArticle* a, const TCheckBoxArticle* b) {
        const int32_t c = ComparerChainesSansCasse(a->CleTri(), b->CleTri());
        return c != 0 ? c < 0 : a->RangTri() < b->RangTri();
    });
}

// With counts A 5, B 9, C 7 and nombre 2, B and C are shown and A is hidden; placer then receives
// B at position 0 and C at position 1. Hidden boxes still get the panel as parent and their
// caption.
void TListeCheckBoxArticles::Disposer(QWidget* panel, int32_t nombre, const TPlacement& placer)
{
    TrierParEffectif();
    for (size_t i = 0; i < FBoites.size(); ++i) {
        TCheckBoxArticle* b = FBoites[i];
        b->setParent(panel);
        b->SetCaption(QString::fromStdString(b->LibelleArticle()));
        // Must follow setParent, which hides the widget in Qt.
        b->setVisible(int32_t(i) < nombre);
    }
    // Copied before the sort by label, after which the first boxes of FBoites are no longer those
    // with the highest counts. The minimum covers a nombre larger than the list.
    const std::vector<TCheckBoxArticle*> montrees(FBoites.begin(),
                                                   FBoites.begin() + std::min<ptrdiff_t>(nombre, ptrdiff_t(FBoites.size())));
    TrierParLibelle();
    int32_t position = 0;
    for (TCheckBoxArticle* b : FBoites)
        if (std::find(montrees.begin(), montrees.end(), b) != montrees.end() && placer)
            placer(b, position++);
}

// Follows the list's current order and includes checked boxes that the layout left hidden.
std::vector<uint32_t> TListeCheckBoxArticles::ArticlesCoches() const
{
    std::vector<uint32_t> articles;
    for (const TCheckBoxArticle* b : FBoites)
        if (b->Checked())
            articles.push_back(b->Article());
    return articles;
}

// Replaces the whole selection: a box whose article is not given is unchecked, and an article
// without a box is ignored.
void TListeCheckBoxArticles::CocherArticles(const std::vector<uint32_t>& articles)
{
    for (TCheckBoxArticle* b : FBoites)
        b->CocherSansNotification(std::find(articles.begin(), articles.end(), b->Article()) != articles.end());
}

int32_t TListeCheckBoxArticles::NombreCoches() const
{
    return int32_t(std::count_if(FBoites.begin(), FBoites.end(), [](const TCheckBoxArticle* b) { return b->Checked(); }));
}

// Returns true only on validation. Otherwise the checks are untouched, though the list stays
// sorted by label; leftover pending states do not matter, as each opening resets them from the
// checks.
bool TListeCheckBoxArticles::ChoisirArticles(const QRect& rectangle, const QString& titre, int32_t largeur)
{
    // Sorted before the window opens because its rows are read by index in FBoites.
    TrierParLibelle();
    for (TCheckBoxArticle* b : FBoites)
        b->EnAttente = b->Checked();
    auto texte = [this](TQxSelec*, int32_t, int32_t ligne, bool, TCelluleSelec& cellule) {
        cellule.Texte = ligne >= 0 && size_t(ligne) < FBoites.size() ? FBoites[size_t(ligne)]->LibelleArticle()
                                                                     : std::string();
    };
    auto* selec = new TQxSelecAvecHandlers(nullptr, rectangle, nullptr, titre, texte);
    selec->setObjectName(QStringLiteral("ChoixArticles"));
    selec->BoutonFermer->SetCaption(QString::fromStdString(TraduireCle("FicAffPermanenceEleveAnnuler")));
    selec->FixerLargeursColonnes({-largeur});
    wap::TFournisseurCoches fournisseur(*this);
    const int32_t resultat = selec->Executer(&fournisseur, osModale | osCoches | osSansRecherche);
    delete selec;
    if (resultat != ResultatSelec::Ok)
        return false;
    for (TCheckBoxArticle* b : FBoites)
        b->CocherSansNotification(b->EnAttente);
    return true;
}

// The counts are a temporary that lives until the end of the full expression, long enough for the
// reference Creer takes. Each call walks the students again.
void CreerCheckBoxRegimes(TListeCheckBoxArticles& liste)
{
    wap::Creer<TCheckBoxRegime>(liste, TableRegime, 1, wap::CompterEleves().Regimes);
}

void CreerCheckBoxRegimesSortie(TListeCheckBoxArticles& liste)
{
    wap::Creer<TCheckBoxRegimeSortie>(liste, TableRegimeSortie, 1, wap::CompterEleves().RegimesSortie);
}

// After the year's end this is the week of its last day, during the year the current week, and
// before it week 1. The result is never below 1.
int32_t SemaineInitialePermanence()
{
    const TypeInfosBase& infos = InfosBase();
    const double aujourdhui = Today();
    if (aujourdhui > infos.DateFinAnnee)
        return std::max(1, SemaineDeLaDate(infos.DateFinAnnee));
    if (aujourdhui >= infos.DateDebutAnnee)
        return std::max(1, SemaineDeLaDate(aujourdhui));
    return 1;
}

void ConfigurerChoixSemainePermanence(TCustomDomaine& choix)
{
    const TypeInfosBase& infos = InfosBase();
    choix.SetModeEdition(TypeModeEditionCustomDomaine::meUneSeuleSemaine);
    choix.SetPremierJour(DateToStr(infos.DateDebutAnnee));
    choix.SetDernierJour(DateToStr(infos.DateFinAnnee));
    // Without the numbers and the months the cells are blank boxes.
    choix.SetOptions(Ocd_Nombres | Ocd_Rect3d);
    choix.SetInfosMois(true);
    choix.SetCellHint(true);
    const double premier = infos.DateDebutAnnee;
    // The start date is captured by value because the handler outlives this function. Week 1 gives
    // the start date itself, week 3 the date 14 days later.
    choix.SurAccederInfoFantome = [premier](TCustomDomaine*, int32_t semaine) {
        return DateToStr(std::floor(premier) + 7.0 * (semaine - 1));
    };
    choix.AffecterSemaines(TypeDomaineHebdomadaire::DeA(1, 1));
}

// Ranks from 0 to 6, ascending. If only 0, 1, 3 and 4 are open, the result is {0, 1, 3, 4}, so day
// 2 of the permanence functions means rank 3.
std::vector<int32_t> JoursOuvertsPermanence()
{
    std::vector<int32_t> jours;
    for (int32_t j = 0; j < 7; ++j)
        if (InfosBase().JoursOuvres[size_t(j)])
            jours.push_back(j);
    return jours;
}

namespace {
// The date of the open day of that rank in the week; none outside the open days.
bool DateJour(int32_t semaine, int32_t jour, double& date, int32_t& rang)
{
    // On failure, date and rang keep the caller's values.
    const std::vector<int32_t> jours = JoursOuvertsPermanence();
    if (jour < 0 || size_t(jour) >= jours.size())
        return false;
    rang = jours[size_t(jour)];
    // Rank 0 is the weekday of the year's start date. Week 2 with rank 3 falls 7 + 3 = 10 days
    // after it.
    date = InfosBase().DateDebutAnnee + 7.0 * (semaine - 1) + rang;
    return true;
}
} // namespace

// False also when jour is outside the open days, so it does not prove that the day exists.
bool JourFeriePermanence(int32_t semaine, int32_t jour)
{
    double date = 0;
    int32_t rang = 0;
    return DateJour(semaine, jour, date, rang) && EstJourFerie(date);
}

// Empty outside the open days. On a holiday the translated text replaces both the day name and the
// date.
std::string TitreJourPermanence(int32_t semaine, int32_t jour, const char* cleFerie)
{
    double date = 0;
    int32_t rang = 0;
    if (!DateJour(semaine, jour, date, rang))
        return {};
    if (EstJourFerie(date))
        return TraduireCle(cleFerie);
    char texte[16];
    // Day then month, two digits each: 5 March with '/' as separator gives "05/03".
    std::snprintf(texte, sizeof texte, "%02d%c%02d", DayOf(date), FormatSettings().DateSeparator, MonthOf(date));
    return NomJourDeRang(rang, true) + " " + texte;
}
