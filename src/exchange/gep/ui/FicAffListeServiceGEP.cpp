/*
 * Builds and shows a tree of services by discipline, then teacher, kept as flat rows of one Xi
 * table in which a row with Service 0 is a total. Calculating fills it from the current
 * establishment's services, adds the totals and sets Visible; unfolding changes only Visible, and
 * the grid shows the visible rows, which sort first. The free functions and the window share the
 * table, its current row and the level, so a seek changes what the text functions return. Entering
 * calculates, leaving frees the table, and a change of visibility requires a new row count.
 */
#include "exchange/gep/ui/FicAffListeServiceGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/ui/AffichageListeGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinGroupeGEP.h"
#include "settings/InfosBase.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace fic_aff_liste_service_gep {

QPointer<TFormAffichageVOK> Instance;
// Both the table handle and the buffer of its current row. A read or a search overwrites the
// fields, so a row that is needed afterwards must be copied first. Null until CreerTable and again
// after LibererServicesGEP.
TLigneListeServicesGEP* Table = nullptr;
// 0 shows the discipline totals, 1 adds the teacher totals, 2 adds the services. It outlives the
// table, so the next calculation starts from the last level chosen. Unfolding a single row does
// not change it.
int32_t Niveau = 0;

// The name indexes of the GEP tables (the first index of each after Ident and Position).
constexpr int32_t IndexNoms = 3;
// Height of the week count strip at the bottom of the window; the number box inside it is 6 less,
// 3 above and 3 below.
constexpr int32_t HauteurSemaines = 28;
constexpr std::array<int32_t, 7> LargeursStandard = {70, 80, 92, 100, 110, 120, 130};
constexpr std::array<int32_t, 7> LargeursDuree = {38, 40, 42, 46, 50, 54, 58};
constexpr std::array<int32_t, 7> LargeursModalite = {18, 18, 18, 20, 22, 24, 26};

// Size steps count from 1 and the width arrays from 0: step 3 gives index 2, hence widths 92, 42
// and 18. Steps outside 1 to 7 take the nearest end, so the arrays are not overrun.
size_t Indice(const TypeTailleAffichage& t) { return size_t(std::clamp<int32_t>(t.EtapeLargeur, 1, 7) - 1); }

// Rank of a record in its table's name index, or 0 when the table is absent or the number is 0.
// Rows store these ranks instead of record numbers so that a plain integer comparison sorts them
// by name. A rank holds only while that name index is unchanged; after a change the rows must be
// calculated again.
uint32_t Position(const cadre::Table& t, uint32_t numero)
{
    void* h = cadre::Handle(t);
    return h != nullptr && numero != 0 ? XiPositionDeArticle(h, numero, IndexNoms) : 0;
}

// The reverse of Position, used when a row is turned into text; 0 again stands for nothing.
uint32_t NumeroA(const cadre::Table& t, uint32_t position)
{
    void* h = cadre::Handle(t);
    return h != nullptr && position != 0 ? XiArticleALaPosition(h, position, IndexNoms) : 0;
}

void CreerTable()
{
    // Any earlier table goes first, since its handle would be lost when Table is assigned below.
    LibererServicesGEP();
    XiCreerTable(Table, -1, sizeof(TLigneListeServicesGEP), 2);
    TLigneListeServicesGEP* t = Table;
    XiDefinirIndex(t, IndexServicesGEPAffiches, 4, true);
    // The reversed comparison puts Visible 1 before Visible 0, so the shown rows occupy positions
    // 1 to n of this index and a grid row maps straight to a position.
    XiDefinirCle(t, IndexServicesGEPAffiches, 1, &t->Visible, 1, ComparerOctetInverse);
    XiDefinirCle(t, IndexServicesGEPAffiches, 2, &t->PositionDiscipline, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexServicesGEPAffiches, 3, &t->PositionProfesseur, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexServicesGEPAffiches, 4, &t->Service, 4, ComparerCardinaux);
    // The tree index leaves Visible out, so a walk along it is not disturbed by folding. Zeros
    // sort first, which puts each total ahead of what it sums: for discipline 3 and teacher 5 the
    // order is (3,0,0), (3,5,0), then (3,5,41) for service 41.
    XiDefinirIndex(t, IndexServicesGEPArbre, 3, false);
    XiDefinirCle(t, IndexServicesGEPArbre, 1, &t->PositionDiscipline, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexServicesGEPArbre, 2, &t->PositionProfesseur, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexServicesGEPArbre, 3, &t->Service, 4, ComparerCardinaux);
}

// The total row of that key (Visible, discipline, teacher, service 0) gets the service's durations, made
// when missing.
void Cumuler(uint8_t visible, uint32_t discipline, uint32_t professeur, const TLigneListeServicesGEP& s)
{
    // Service stays 0 from the clearing, which makes this the key of a total. Visible is part of
    // the key, so during one calculation the calls for a given total must all pass the same value,
    // or a second total row would be made.
    std::memset(Table, 0, sizeof(TLigneListeServicesGEP));
    Table->Visible = visible;
    Table->PositionDiscipline = discipline;
    Table->PositionProfesseur = professeur;
    XiChercher(Table, IndexServicesGEPAffiches);
    const bool trouve = XiResultat == 1;
    if (!trouve) {
        // A search without an exact match can leave another row in the buffer. Clearing it again
        // makes the new total start from zero durations and not from that neighbour's.
        std::memset(Table, 0, sizeof(TLigneListeServicesGEP));
        Table->Visible = visible;
        Table->PositionDiscipline = discipline;
        Table->PositionProfesseur = professeur;
    }
    // Services of 2 and 3 half hours under one teacher bring DureeEnseignee to 2 when the total is
    // added, then to 5 when it is modified.
    Table->DureeCoursPlaces += s.DureeCoursPlaces;
    Table->DureeEnseignee += s.DureeEnseignee;
    Table->DureePonderee += s.DureePonderee;
    Table->DureeEnseignementGroupe += s.DureeEnseignementGroupe;
    if (trouve)
        XiModifier(Table);
    else
        XiAjouter(Table);
}

// Sets Visible on each row of index 2 from the key while the discipline (and the teacher when asked) is the
// same; the first row's answer decides with `decider`.
template <class F>
void PourLignesDepuis(uint32_t discipline, uint32_t professeur, uint32_t service, bool memeProfesseur, F action)
{
    std::memset(Table, 0, sizeof(TLigneListeServicesGEP));
    Table->PositionDiscipline = discipline;
    Table->PositionProfesseur = professeur;
    Table->Service = service;
    XiChercher(Table, IndexServicesGEPArbre);
    // The numbers first: a change of Visible moves the row in index 1, not in index 2.
    std::vector<uint32_t> numeros;
    // Unlike in Cumuler, a result other than 1 is accepted here: the search then stands on the
    // first row after the key, so the key given need not exist. The test inside the loop stops at
    // the end of the branch.
    for (bool ok = XiResultat != 0; ok; ok = XiSuivant(Table, IndexServicesGEPArbre)) {
        if (Table->PositionDiscipline != discipline || (memeProfesseur && Table->PositionProfesseur != professeur))
            break;
        numeros.push_back(XiNumeroCourant(Table));
    }
    for (const uint32_t n : numeros)
        if (XiLireArticle(Table, n))
            action();
}

// Takes a record number, not a rank. The long label serves only when the short one is empty.
std::string TexteMatiere(uint32_t matiere)
{
    if (matiere == 0)
        return {};
    std::string libelle = LibelleMatiereGEP(matiere);
    if (libelle.empty())
        libelle = LibelleLongMatiereGEP(matiere);
    return CodeMatiereGEP(matiere) + " " + libelle;
}

// Takes a rank in the name index. The value for an absent teacher is not a rank, so it must be
// tested before NumeroA is called.
std::string TexteProfesseur(uint32_t position)
{
    if (position == ProfesseurGEPAbsent)
        return TraduireCle("FicGEPSansProf");
    const uint32_t p = NumeroA(TableProfesseurGEP, position);
    if (p == 0)
        return {};
    const std::string prenom = PrenomProfesseurGEP(p);
    return NomProfesseurGEP(p) + (prenom.empty() ? "" : " " + prenom);
}

std::string TexteDuree(int32_t demiHeures)
{
    return TOutilDuree::DureeEnChaine(TypeDuree{DureeDemiHeuresGEP(demiHeures)});
}

// A left click on a panel or label of the week count.
class TFiltreClic : public QObject {
public:
    TFiltreClic(QObject* parent, std::function<void()> action) : QObject(parent), FAction(std::move(action)) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            FAction();
            return true;
        }
        return QObject::eventFilter(objet, e);
    }

private:
    std::function<void()> FAction;
};

bool GroupeGEPCourant()
{
    return GroupeGEPAffiche();
}

} // namespace fic_aff_liste_service_gep
namespace falsg = fic_aff_liste_service_gep;

TLigneListeServicesGEP* TableServicesGEP() { return falsg::Table; }

void LibererServicesGEP()
{
    // May be called repeatedly or before any calculation. Resetting the pointer matters because
    // the other functions test it for null to know whether there is a table.
    if (falsg::Table == nullptr)
        return;
    XiDetruireTable(falsg::Table);
    falsg::Table = nullptr;
}

int32_t& NiveauServicesGEP() { return falsg::Niveau; }

// Works in two passes: one row per service of the current establishment, then the totals summed
// from those rows. The table is made anew each time, so branches unfolded one by one return to the
// state given by the level. Without a service table the result is an empty table, not a null one.
void CalculerServicesGEP()
{
    falsg::CreerTable();
    TLigneListeServicesGEP* t = falsg::Table;
    void* hs = cadre::Handle(TableServiceGEP);
    if (hs == nullptr)
        return;
    const uint32_t etablissement = EtablissementGEPCourant();
    const uint8_t visibleService = falsg::Niveau == 2 ? 1 : 0;
    for (const uint32_t n : cadre::NumerosDansIndex(TableServiceGEP, 0)) {
        const TServiceGEP* s = nullptr;
        {
            // The record is read in place through s, so it must be used before the guard puts the
            // service table back on its former row at the end of this block.
            XiPositionGuard garde(hs);
            if (!XiLireArticle(hs, n))
                continue;
            s = static_cast<const TServiceGEP*>(hs);
            if (s->Etablissement != etablissement)
                continue;
            std::memset(t, 0, sizeof(TLigneListeServicesGEP));
            // A discipline that is not found gives 0, which sorts first and is shown as the text
            // for no discipline.
            t->PositionDiscipline = falsg::Position(TableDisciplineGEP, s->DisciplineGEP);
            // Teacher rank 0 is reserved for the discipline total. A service with no teacher, or
            // one not found, must get ProfesseurGEPAbsent: with 0, its teacher total would share
            // the discipline total's place in the tree and, when both are visible, add its
            // durations twice to the same row.
            t->PositionProfesseur = s->ProfesseurGEP != 0 ? falsg::Position(TableProfesseurGEP, s->ProfesseurGEP)
                                                          : ProfesseurGEPAbsent;
            if (t->PositionProfesseur == 0)
                t->PositionProfesseur = ProfesseurGEPAbsent;
            // GroupeOuDivision is looked up among the groups only when TypeGroupe is 1; otherwise
            // PositionGroupe stays 0 from the clearing and the group column is blank.
            if (s->TypeGroupe == 1 && s->GroupeOuDivision != 0)
                t->PositionGroupe = falsg::Position(TableGroupeGEP, s->GroupeOuDivision);
            t->Service = n;
            t->PositionMatiere = falsg::Position(TableMatiereGEP, s->MatiereGEP);
            t->DureeCoursPlaces = s->DureeCoursPlaces;
            t->DureeEnseignee = s->DureeEnseignee;
            t->DureePonderee = s->DureePonderee;
            t->DureeEnseignementGroupe = s->DureeEnseignementGroupe;
            t->Modalite = s->ModaliteGEP;
            t->Visible = visibleService;
        }
        XiAjouter(t);
    }
    // The totals: each seek in index 1 is a logarithmic search.
    const std::vector<uint32_t> services = cadre::NumerosDansIndex(t, 0);
    const uint8_t visibleProfesseur = falsg::Niveau != 0 ? 1 : 0;
    for (const uint32_t n : services) {
        if (!XiLireArticle(t, n))
            continue;
        // A copy is needed because Cumuler uses the same buffer for its search and its write. Each
        // service counts once for its discipline and once for its teacher within that discipline.
        const TLigneListeServicesGEP s = *t;
        falsg::Cumuler(1, s.PositionDiscipline, 0, s);
        falsg::Cumuler(visibleProfesseur, s.PositionDiscipline, s.PositionProfesseur, s);
    }
}

// Number of visible rows, found by one search instead of a count. The cleared key has Visible 0
// and so falls just before the first hidden row: with 12 visible rows out of 40 the search lands
// on position 13 and gives 12. When no row is hidden it finds nothing and the full count applies.
uint32_t NombreLignesSansCleServicesGEP()
{
    TLigneListeServicesGEP* t = falsg::Table;
    if (t == nullptr)
        return 0;
    XiPositionGuard garde(t);
    std::memset(t, 0, sizeof(TLigneListeServicesGEP));
    const uint32_t position = XiChercher(t, IndexServicesGEPAffiches);
    return XiResultat != 0 ? position - 1 : XiNombreArticles(t);
}

// On success the row becomes the current one and stays so; callers that must not disturb it put a
// guard around the call. Positions start at 1, and the order is that of the visible rows.
bool AllerALigneServicesGEP(uint32_t position)
{
    return falsg::Table != nullptr && position != 0 && XiAllerALaPosition(falsg::Table, IndexServicesGEPAffiches, position);
}

// Recomputes Visible on every row for the new level, which also undoes branches unfolded one by
// one. Returns false, with nothing changed, for a level outside 0 to 2 or equal to the stored one.
bool ChangerNiveauServicesGEP(int32_t niveau)
{
    TLigneListeServicesGEP* t = falsg::Table;
    if (niveau < 0 || niveau > 2 || niveau == falsg::Niveau)
        return false;
    if (t != nullptr) {
        const uint32_t courant = XiNumeroCourant(t);
        // The numbers are collected beforehand, as each XiModifier moves its row in the display
        // index.
        for (const uint32_t n : cadre::NumerosDansIndex(t, IndexServicesGEPArbre)) {
            if (!XiLireArticle(t, n))
                continue;
            // At level 0 the teacher rank alone is enough, because services carry a teacher rank
            // other than 0, be it ProfesseurGEPAbsent. At level 1 both kinds of total pass and
            // services do not.
            const uint8_t visible =
                niveau == 2 || (niveau == 1 && t->Service == 0) || (niveau == 0 && t->PositionProfesseur == 0) ? 1 : 0;
            if (visible != t->Visible) {
                t->Visible = visible;
                XiModifier(t);
            }
        }
        // Returned to by record number, since its position in the display index may have changed.
        if (courant != 0)
            XiLireArticle(t, courant);
    }
    // Stored even when there is no table; the next calculation then applies it.
    falsg::Niveau = niveau;
    return true;
}

// Folds or unfolds the branch under a total; service rows are refused. It returns true only if the
// branch changed, and then positions held by the grid no longer match their rows, so the caller
// must drop the selection and refresh.
bool DeployerLigneServicesGEP(uint32_t position)
{
    TLigneListeServicesGEP* t = falsg::Table;
    if (!AllerALigneServicesGEP(position) || t->Service != 0)
        return false;
    const TLigneListeServicesGEP ligne = *t;
    // Teacher total: starting from service 1 skips the total itself. The first service's state is
    // reversed and given to all of them, so a branch in a mixed state becomes uniform. With no
    // service below, premier stays true and the result is false.
    if (ligne.PositionProfesseur != 0) {
        bool premier = true;
        uint8_t visible = 0;
        falsg::PourLignesDepuis(ligne.PositionDiscipline, ligne.PositionProfesseur, 1, true, [&] {
            if (premier)
                visible = t->Visible != 0 ? 0 : 1;
            premier = false;
            t->Visible = visible;
            XiModifier(t);
        });
        return !premier;
    }
    // Discipline total: starting from teacher 1 skips the total itself, and the first row met is a
    // teacher total, whose state decides. Unfolding shows only the teacher totals, one level at a
    // time; folding hides the services too, so they do not reappear at the next unfolding.
    bool premier = true, montrer = false, change = false;
    falsg::PourLignesDepuis(ligne.PositionDiscipline, 1, 0, false, [&] {
        if (premier)
            montrer = t->Visible == 0;
        premier = false;
        if (montrer) {
            if (t->Service == 0 && t->Visible == 0) {
                t->Visible = 1;
                XiModifier(t);
                change = true;
            }
        } else if (t->Visible != 0) {
            t->Visible = 0;
            XiModifier(t);
            change = true;
        }
    });
    return change;
}

// Names of the divisions of a service, separated by commas. The service must be made current
// first, as the enumeration works on the current record; the guards then restore both tables.
std::string TexteClassesServiceGEP(uint32_t service)
{
    void* hs = cadre::Handle(TableServiceGEP);
    void* hd = cadre::Handle(TableDivisionGEP);
    if (hs == nullptr || hd == nullptr)
        return {};
    XiPositionGuard gardeService(hs);
    if (!XiLireArticle(hs, service))
        return {};
    std::vector<uint32_t> positions;
    {
        XiPositionGuard gardeDivision(hd);
        PourChaqueDivisionGEPDuServiceGEPCourant([&] {
            const uint32_t d = XiNumeroCourant(hd);
            // A part is replaced by its whole division, or kept when it has none. Two parts of one
            // division therefore give the same rank twice, and the name appears once after the
            // sort and unique below.
            const uint32_t entiere = PartieDivisionGEP(d) ? DivisionGEPEntiereDe(d) : d;
            if (const uint32_t p = falsg::Position(TableDivisionGEP, entiere != 0 ? entiere : d); p != 0)
                positions.push_back(p);
            return false;
        });
    }
    // Sorting ranks of the name index puts the names in that index's order, and unique needs equal
    // values side by side.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::string texte;
    for (const uint32_t p : positions)
        texte += (texte.empty() ? "" : ", ") + NomDivisionGEP(falsg::NumeroA(TableDivisionGEP, p));
    return texte;
}

// Text of one column for the table's current row, so the caller must seek first. Totals fill only
// the discipline, teacher and duration columns: their group rank is 0, and the other columns test
// for a service.
std::string TexteServiceGEP(char colonne)
{
    const TLigneListeServicesGEP* t = falsg::Table;
    if (t == nullptr || XiNumeroCourant(const_cast<TLigneListeServicesGEP*>(t)) == 0)
        return {};
    const bool service = t->Service != 0;
    switch (colonne) {
    case '1':
        return t->PositionDiscipline == 0 ? TraduireCle("FicGEPSansDiscipline")
                                          : NomDisciplineGEP(falsg::NumeroA(TableDisciplineGEP, t->PositionDiscipline));
    case '2': return t->PositionProfesseur == 0 ? std::string() : falsg::TexteProfesseur(t->PositionProfesseur);
    case '3': return service ? falsg::TexteMatiere(falsg::NumeroA(TableMatiereGEP, t->PositionMatiere)) : std::string();
    case '4': return service ? TexteClassesServiceGEP(t->Service) : std::string();
    case '5': return t->PositionGroupe != 0 ? NomGroupeGEP(falsg::NumeroA(TableGroupeGEP, t->PositionGroupe)) : std::string();
    case '6': return falsg::TexteDuree(t->DureeEnseignee);
    case '7': return service && t->Modalite != 0 ? CodeModaliteGEP(t->Modalite) : std::string();
    default: return {};
    }
}

// Writes the week count to the first constants record and, where it exists, to the alternation
// with code H, so the two agree. Values are brought within 1 to 53: 60 becomes 53 and 0 becomes 1.
// Without a constants record nothing is written, not even to the alternation.
void FixerNombreSemainesGEPSaisi(int32_t semaines)
{
    void* hc = cadre::Handle(TableConstanteGEP);
    if (hc == nullptr || NombreConstantesGEP() == 0)
        return;
    semaines = std::clamp(semaines, 1, 53);
    XiPositionGuard gardeConstantes(hc);
    if (XiPremier(hc, 0))
        ModifierNombreSemainesGEP(semaines);
    if (void* ha = cadre::Handle(TableAlternanceGEP)) {
        XiPositionGuard gardeAlternances(ha);
        if (ChercherAlternanceGEPParCode("H"))
            ModifierNombreAlternanceGEP(semaines);
    }
}

// ---- the window ----

TFicheAffListeServiceGep::TFicheAffListeServiceGep(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(falsg::Instance);
    FPanelFond = CreerPanelGEP(this, "PanelFondServiceGEP", true);
    FControleHeberge = FPanelFond;
    FPanelFenetre = CreerPanelGEP(FPanelFond, "PanelFenetreServiceGEP", true);
    FTitre = new TQxSkinPanelTitre(FPanelFenetre);
    FTitre->setObjectName(QStringLiteral("TitreServiceGEP"));
    FEtablissement = std::make_unique<TPanneauEtablissementGEP>(FPanelFenetre);
    FPanelListe = CreerPanelGEP(FPanelFenetre, "PanelListeServiceGEP", true);
    FListe = CreerListeGEP(FPanelListe, "ListeServiceGEP");
    TVokStringList* l = FListe->Liste();
    l->SetVokOptions(AvecMultiSelec | AvecModification);
    l->Editable = true;
    l->ShowHint = true;
    l->ShowVokHint = true;
    FListe->SetNombreNiveaux(3);
    // The list counts its levels from 1 and Niveau from 0, hence the subtraction in
    // BtnGEPNivClick.
    FListe->SetNiveauCourant(1);
    FListe->OnBoutonNiveauClick = [this](QObject*) { BtnGEPNivClick(); };
    FListe->SurSelection = [this](QObject*) { ListeServicesSurSelection(); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(int32_t(colonne));
        if (nom != "2" && nom != "3" && nom != "4")
            return std::string();
        TLigneListeServicesGEP* t = falsg::Table;
        if (t == nullptr)
            return std::string();
        // A hint can be asked for at any moment, so the table's current row is put back after the
        // seek.
        XiPositionGuard garde(t);
        return AllerALigneServicesGEP(ligne) ? TexteServiceGEP(nom[0]) : std::string();
    };
    FPanelSemaines = CreerPanelGEP(FPanelFenetre, "PanelNombreSemainesGEP", true);
    FLabelSemaines = new QLabel(FPanelSemaines);
    FLabelSemaines->setObjectName(QStringLiteral("LabelSemainesGEP"));
    FLabelRouge = new QLabel(FPanelSemaines);
    FLabelRouge->setObjectName(QStringLiteral("LabelRougeSIDifferentAlternance"));
    FLabelRouge->setStyleSheet(QStringLiteral("color: red"));
    FPanelNombre = CreerPanelGEP(FPanelSemaines, "PanelNbSemainesGEP");
    FPanelNombre->SetAlignment(TAlignment::taRightJustify);
    QFont gras = FPanelNombre->font();
    gras.setBold(true);
    FPanelNombre->setFont(gras);
    // A click beside the number validates an entry in progress; on the number, opens one.
    const auto valider = [] {
        if (TerminerSaisieEnCours(false))
            EtatsSaisieEnPlace |= uint8_t(EtatSaisie::FinieDehors | EtatSaisie::AnnuleeDehorsBis);
    };
    for (QWidget* w : {static_cast<QWidget*>(FPanelSemaines), static_cast<QWidget*>(FLabelSemaines),
                       static_cast<QWidget*>(FLabelRouge)})
        w->installEventFilter(new falsg::TFiltreClic(w, valider));
    FPanelNombre->installEventFilter(new falsg::TFiltreClic(FPanelNombre, [this] { PanelNbSemainesGEPClick(); }));
    DefinirColonnesServicesGEP();
    FTitre->SetCaption(QString::fromStdString(TraduireCle("FicAffListeServiceGEPServices") + " " + NomLogicielGestion(0)));
    setWindowTitle(FTitre->Caption());
    FEtablissement->Remplir();
    FPanelFond->hide();
}

TFicheAffListeServiceGep::~TFicheAffListeServiceGep()
{
    // The pointer is cleared only if it still designates this window; a newer one may have taken
    // its place.
    if (falsg::Instance == this)
        falsg::Instance = nullptr;
}

void TFicheAffListeServiceGep::DefinirColonnesServicesGEP()
{
    struct TColonne {
        char Nom;
        int32_t Largeur;
        const char* Titre;
    };
    static constexpr TColonne Colonnes[] = {{'1', 92, "FicGEPDiscipline"},        {'2', 92, "FicGEPProfesseur"},
                                            {'3', 92, "FicGEPMatiere"},           {'4', 92, "FicGEPClassesConcernees"},
                                            {'5', 92, "FicGEPGroupe"},            {'6', 42, "FicGEPEns"},
                                            {'7', 18, "FicGEPModalite"}};
    FListe->SupprimerColonnes();
    for (const TColonne& c : Colonnes) {
        std::string titre = TraduireCle(c.Titre);
        if (c.Nom == '5')
            titre += NomLogicielGestion(0);
        // The drawing callbacks outlive this loop, so they capture the letter and the title by
        // value. The letter is also the column's name and the selector in TexteServiceGEP, and the
        // three must stay in step.
        const char nom = c.Nom;
        FListe->AjouterColonne(
            std::string(1, nom), c.Largeur,
            [titre](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                if (QPainter* p = l->Canvas())
                    DessinerTitreGEP(*p, rect, titre);
            },
            nullptr,
            [this, nom](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(nom, ligne, rect, (etat & gdSelected) != 0);
            },
            [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                DoubleCliquer(ligne, continuer);
            },
            "");
    }
    FListe->Liste()->SetDefaultRowHeight(19);
}

void TFicheAffListeServiceGep::DessinerCellule(char colonne, int32_t ligne, QRect& rect, bool selectionnee)
{
    TVokStringList* l = FListe->Liste();
    QPainter* p = l->Canvas();
    TLigneListeServicesGEP* t = falsg::Table;
    // Fixed rows are heading rows and positions start at 1: with one fixed row, grid row 1 gives
    // position 1. The seek leaves the drawn row current, so other code cannot count on the current
    // row surviving a repaint.
    if (p == nullptr || t == nullptr || !AllerALigneServicesGEP(uint32_t(ligne - l->FixedRows() + 1)))
        return;
    const bool total = t->Service == 0, discipline = total && t->PositionProfesseur == 0;
    const int32_t classe = colonne == '1' ? 2 : colonne == '2' ? 3 : 4;
    p->save();
    QFont f = p->font();
    f.setBold(total);
    p->setFont(f);
    if (!selectionnee) {
        TJeuxCouleurs jeu;
        TQxSkinListe::JeuCouleursListe(l, jeu);
        // Discipline totals get one background across the whole row. Teacher totals get another,
        // except in the discipline column, which keeps the ordinary one.
        const TColor fond = discipline ? jeu.Couleurs[4] : total && classe != 2 ? jeu.Couleurs[2] : jeu.Couleurs[1];
        // A value already given by a row above in the tree is written in a paler role: the
        // discipline on a teacher total, the discipline and the teacher on a service.
        const bool repete = (total && !discipline && classe == 2) || (!total && classe <= 3);
        p->setBrush(QCouleur(fond));
        p->setPen(repete ? QCouleur(jeu.Couleurs[3]) : QColor(Qt::black));
    }
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(TexteServiceGEP(colonne)),
                         uint16_t((colonne == '6' ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE | DT_END_ELLIPSIS));
    p->restore();
}

void TFicheAffListeServiceGep::DoubleCliquer(int32_t ligne, bool& continuer)
{
    TVokStringList* l = FListe->Liste();
    if (l->ModeEdition() == ModeEditionListe::Creation)
        return;
    // Cleared before the attempt, so a double click on a service row, which has nothing to unfold,
    // does not continue either.
    continuer = false;
    if (!DeployerLigneServicesGEP(uint32_t(ligne - l->FixedRows() + 1)))
        return;
    // Folding has shifted the rows, so the selected positions would now point to other ones.
    FSelection.clear();
    FListe->ViderSelection();
    RafraichirListeServicesGEP(2);
}

void TFicheAffListeServiceGep::Entrer()
{
    AfficherNombreSemaines();
    Actualiser(0);
}

void TFicheAffListeServiceGep::Sortir()
{
    // The selection holds record numbers of this table and means nothing once it is destroyed.
    LibererServicesGEP();
    FSelection.clear();
}

// Shows the count in black when it equals the week count of the database, otherwise in red with
// the explanatory label. Without a constants record the strip is hidden and Disposer gives its
// height to the list.
void TFicheAffListeServiceGep::AfficherNombreSemaines()
{
    void* hc = cadre::Handle(TableConstanteGEP);
    if (hc == nullptr || NombreConstantesGEP() == 0) {
        FPanelSemaines->hide();
        return;
    }
    FPanelSemaines->show();
    FLabelSemaines->setText(QString::fromStdString(TraduireCle("FicAffListeServiceGEPNombreSemaines") + " " + NomLogicielGestion(0)));
    FLabelRouge->setText(QString::fromStdString(TraduireCle("FicAffListeServiceGEPRougeSiDifferentAlternance")));
    XiPositionGuard garde(hc);
    if (!XiPremier(hc, 0))
        return;
    const bool egal = static_cast<const TConstanteGEP*>(hc)->CSTSEM == InfosBase().NombreSemaines;
    QPalette palette = FPanelNombre->palette();
    palette.setColor(QPalette::WindowText, egal ? QColor(Qt::black) : QColor(Qt::red));
    FPanelNombre->setPalette(palette);
    FPanelNombre->SetCaption(QString::fromStdString(TexteNombreSemainesGEP()));
    FLabelRouge->setVisible(!egal);
}

void TFicheAffListeServiceGep::Actualiser(int32_t)
{
    // The calculation must precede the refresh, which counts the rows of the new table.
    ExecuterSousPatience(TraduireCle("FicGEPCalculServicesEnCours"), [] { CalculerServicesGEP(); });
    FEtablissement->Remplir();
    AfficherNombreSemaines();
    RafraichirListeServicesGEP(2);
}

// To be called after any change in the table or its visibility: it gives the grid the new row
// count, reads the selection again and redoes the layout.
void TFicheAffListeServiceGep::RafraichirListeServicesGEP(int32_t mode)
{
    FListe->InitialiserLignes(int32_t(NombreLignesSansCleServicesGEP()), mode, 0);
    ListeServicesSurSelection();
    Disposer();
}

void TFicheAffListeServiceGep::ListeServicesSurSelection()
{
    FSelection.clear();
    TLigneListeServicesGEP* t = falsg::Table;
    if (t == nullptr)
        return;
    // Grid selections are positions, which move when rows fold. They are kept as record numbers,
    // which do not, and a position without a record is skipped.
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = XiArticleALaPosition(t, FListe->LigneSelectionnee(i), IndexServicesGEPAffiches); n != 0)
            FSelection.push_back(n);
}

void TFicheAffListeServiceGep::BtnGEPNivClick()
{
    const int32_t niveau = FListe->NiveauCourant() - 1;
    if (niveau == falsg::Niveau || falsg::Table == nullptr)
        return;
    ExecuterSousPatience(TraduireCle("FicGEPDeploiementEnCours"), [niveau] { ChangerNiveauServicesGEP(niveau); });
    FListe->ViderSelection();
    RafraichirListeServicesGEP(2);
}

void TFicheAffListeServiceGep::PanelNbSemainesGEPClick()
{
    void* hc = cadre::Handle(TableConstanteGEP);
    if (hc == nullptr || NombreConstantesGEP() == 0)
        return;
    std::string texte;
    {
        // The block releases the guard before the entry opens, so the constants table is not held
        // on this record while the user types.
        XiPositionGuard garde(hc);
        if (!XiPremier(hc, 0))
            return;
        texte = TexteNombreSemainesGEP();
    }
    TypeToucheDeValidation touche{};
    const QRect zone = FPanelNombre->rect().adjusted(2, 2, -2, -2);
    if (!SaisirNombre(FPanelNombre, TypeDonnee::Entier, zone, "99", false, true, true, nullptr, touche, texte, false))
        return;
    bool lu = false;
    const int32_t nombre = QString::fromStdString(texte).trimmed().toInt(&lu);
    // Text that is not a number is passed as 0, which the clamp turns into 1 week. The refresh
    // that follows recalculates the services and updates the red or black display.
    FixerNombreSemainesGEPSaisi(lu ? nombre : 0);
    Actualiser(0);
}

void TFicheAffListeServiceGep::AppliquerPoliceServicesGEP()
{
    if (!falsg::GroupeGEPCourant())
        return;
    const size_t i = falsg::Indice(FTailles);
    // No updates switched off meanwhile: a parent that has them off at that moment would keep the list dark.
    QFont police = FListe->Liste()->font();
    // Qt requires a point size above 0.
    police.setPointSize(std::max(1, FTailles.TaillePolice));
    FListe->Liste()->setFont(police);
    const int32_t standard = falsg::LargeursStandard[i];
    for (const char* nom : {"1", "2", "4", "5"})
        FListe->AffecterLargeurColonneNommee(nom, standard);
    // The subject column holds a code and a label, so it gets twice the standard width: 184 at
    // step 3.
    FListe->AffecterLargeurColonneNommee("3", 2 * standard);
    FListe->AffecterLargeurColonneNommee("6", falsg::LargeursDuree[i]);
    FListe->AffecterLargeurColonneNommee("7", falsg::LargeursModalite[i]);
    FListe->Liste()->SetDefaultRowHeight(std::max(19, FTailles.HauteurLigne));
}

// The empty body leaves both sizes as the caller set them.
void TFicheAffListeServiceGep::GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) {}

void TFicheAffListeServiceGep::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    MontrerPanneauGEP(*FPanelFond, rectangle);
    Disposer();
}

// Stacks title, establishment panel, list and week strip, the list taking what height remains.
// With 600 of height and an establishment panel of 30, the list starts at 20 + 30 + 5 = 55 and
// gets 600 - 55 - 28 = 517, or 545 without the strip.
void TFicheAffListeServiceGep::Disposer()
{
    // Column widths come first, because LargeurNecessaire below depends on them.
    AppliquerPoliceServicesGEP();
    const int32_t largeur = std::min(FListe->LargeurNecessaire(), FPanelFond->width());
    FPanelFenetre->setGeometry(0, 0, FPanelFond->width(), FPanelFond->height());
    FTitre->setGeometry(0, 0, largeur, 20);
    int32_t haut = 20;
    haut += FEtablissement->Disposer(haut, largeur, 0);
    haut += 5;
    // isHidden tells whether the strip itself was hidden; isVisible would also be false while a
    // parent is hidden, and the strip would then lose its place.
    const bool semaines = !FPanelSemaines->isHidden();
    const int32_t bas = semaines ? falsg::HauteurSemaines : 0;
    const int32_t hauteur = std::max(0, FPanelFond->height() - haut - bas);
    FPanelListe->setGeometry(0, haut, largeur, hauteur);
    FListe->setGeometry(0, 0, largeur, hauteur);
    if (semaines) {
        FPanelSemaines->setGeometry(0, FPanelFond->height() - falsg::HauteurSemaines, FPanelFond->width(), falsg::HauteurSemaines);
        const QFontMetrics m(FLabelSemaines->font());
        // The two labels are measured because their text is translated. For a first label 120
        // wide, l1 is 122, the number box starts at 132 and the red label at 172.
        const int32_t l1 = m.horizontalAdvance(FLabelSemaines->text()) + 2;
        FLabelSemaines->setGeometry(0, 0, l1, falsg::HauteurSemaines);
        FPanelNombre->setGeometry(l1 + 10, 3, 30, falsg::HauteurSemaines - 6);
        const int32_t l2 = QFontMetrics(FLabelRouge->font()).horizontalAdvance(FLabelRouge->text()) + 2;
        FLabelRouge->setGeometry(l1 + 10 + 30 + 10, 0, l2, falsg::HauteurSemaines);
    }
}

void InscrireFicAffListeServiceGEP()
{
    VOK_UNITE_INSCRITE();
    // The string is the name under which the window is asked for; the factory hands ownership of
    // each new window to its caller.
    InscrireClasseAffichage("TFicheAffListeServiceGep", [] { return std::make_unique<TFicheAffListeServiceGep>(); });
}
