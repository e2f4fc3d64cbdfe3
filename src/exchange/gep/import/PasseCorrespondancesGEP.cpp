// The whole correspondence pass of WinCorrespondanceClasse.h: the base's records re-linked to the GEP
// mirror table by table, and, with courses, the courses grouped into the services GEP takes back.

#include "exchange/gep/import/WinCorrespondanceClasse.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "exchange/dbase/Vok2DBase.h"
#include "exchange/gep/import/EnregistrementsGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

// Set by EtablirCorrespondancesGEP before the pass runs. Nonzero makes CorrespondancesGEP cut and
// distribute the courses first, then build the services and look again at the groups without a GEP
// group.
uint8_t AvecCoursGEP = 0;
// Rebuilt by Classes: it is put back to 0 there, then counts the whole divisions of the treated
// establishments that no class took. When the pass skips Classes, the value of the previous run
// stays.
uint32_t DivisionsSansClasse = 0;

namespace {

// The address of the table decides which record layout is read. Anything other than
// TablePartieDeClasse is read as a TClasse, so pass one of these two tables and no other.
uint32_t DivisionGEPDeComposante(const cadre::Table& table, uint32_t numero)
{
    return cadre::SurArticle(table, numero, 0u, [&table](void* h) {
        return &table == &TablePartieDeClasse ? uint32_t(static_cast<const TPartieDeClasse*>(h)->DivisionGEP)
                                              : uint32_t(static_cast<const TClasse*>(h)->DivisionGEP);
    });
}

// Gives an empty list when the division table is not open. The numbers are gathered first because
// the walk moves the current record of the table, which is why a position guard is held around it.
std::vector<uint32_t> DivisionsDuGroupeGEP(uint32_t groupeGEP)
{
    std::vector<uint32_t> divisions;
    if (cadre::Handle(TableDivisionGEP) == nullptr)
        return divisions;
    XiPositionGuard garde(cadre::Handle(TableDivisionGEP));
    PourChaqueDivisionGEPDeGroupeGEP(groupeGEP, [&] {
        divisions.push_back(XiNumeroCourant(cadre::Handle(TableDivisionGEP)));
        return false;
    });
    return divisions;
}

// The division, or the whole one it is a part of, is the class's.
bool DivisionEstCelleDeLaClasse(uint32_t division, uint32_t classe)
{
    const uint32_t propre = DivisionGEPDeComposante(TableClasse, classe);
    // A class without a division must match nothing. Without this test its 0 would equal a
    // division number of 0.
    if (propre == 0)
        return false;
    // A result of 0 means that the division is not a part, so it is compared as it stands. For
    // example, if division 12 is a part of division 5, a class linked to 5 accepts both 5 and 12.
    const uint32_t entiere = DivisionGEPEntiereDe(division);
    return (entiere != 0 ? entiere : division) == propre;
}

} // namespace

// Compares the two compositions: the number of classes must equal the number of divisions, then
// every component must find a division that suits it. When a late component fails, `proposees` may
// already hold pairs from earlier ones, so callers apply it only after a true result. Nothing is
// written to the base here; LierGroupe does that.
bool GroupeCompatibleAvecGroupeGEP(uint32_t groupe, uint32_t groupeGEP, DivisionsProposeesGEP* proposees)
{
    if (proposees)
        proposees->clear();
    const std::vector<uint32_t> divisions = DivisionsDuGroupeGEP(groupeGEP);
    // Three classes against two divisions are refused at once. A group without components facing a
    // GEP group without divisions passes, since no component is left to fail.
    if (NombreClassesDuGroupe(groupe) != divisions.size())
        return false;
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    ParcourirComposantesDuGroupe(groupe, [&](const TVisiteRessource& v) {
        composantes.emplace_back(v.Genre, v.Ressource);
        return false;
    }, nullptr);
    // A part is ambiguous when another part of its class is in the group too (the records' class of a part:
    // the GEP rules, built with this unit, keep a private one of that name).
    std::vector<uint32_t> classesDesParties;
    for (const auto& [genre, c] : composantes)
        if (genre == GenreRessource::Partie)
            classesDesParties.push_back(::ClasseDePartie(c));
    // With parts 7 and 8 both of class 3 the list holds 3 twice, so both are ambiguous: the
    // class's division cannot tell which of them it belongs to.
    const auto ambigue = [&](uint32_t partie) {
        return std::count(classesDesParties.begin(), classesDesParties.end(), ::ClasseDePartie(partie)) > 1;
    };
    // The first suitable division ends the search for a component, and it is not reserved: another
    // component may find the same one. A component that is neither a class nor a part stays
    // incompatible and makes the whole group fail.
    for (const auto& [genre, c] : composantes) {
        bool compatible = false;
        for (uint32_t d : divisions) {
            if (genre == GenreRessource::Classe) {
                compatible = DivisionGEPDeComposante(TableClasse, c) == d || DivisionEstCelleDeLaClasse(d, c);
            } else if (genre == GenreRessource::Partie) {
                const uint32_t propre = DivisionGEPDeComposante(TablePartieDeClasse, c);
                compatible = propre == d;
                if (!compatible && DivisionEstCelleDeLaClasse(d, ::ClasseDePartie(c))) {
                    compatible = true;
                    // A part is offered a division only when it has none of its own and stands
                    // alone for its class. In the other cases the group is still compatible, but
                    // the part's link is left for someone else to settle.
                    if (propre == 0 && !ambigue(c) && proposees)
                        proposees->emplace_back(c, d);
                }
            }
            if (compatible)
                break;
        }
        if (!compatible)
            return false;
    }
    return true;
}

// One table for the whole program, built at the first call. Services empties and refills it at
// each run, so references to its rows do not outlive the next pass.
TTableServicesTravailGEP& ServicesTravailGEP()
{
    static TTableServicesTravailGEP t;
    return t;
}

namespace passe_correspondances_gep {

// Hands over the field's offset and its full size, length byte included, so the text can be read
// from a packed record without binding a reference to a member. The macro takes the address of
// `rec`, which must therefore be a named record or a dereferenced pointer, not a temporary.
#define VOK_TEXTE_PASSE(rec, Type, champ) cadre::LireTexte(&(rec), offsetof(Type, champ), sizeof(Type::champ))

// A step runs only over tables the base has (a base of an older kind may lack some).
bool Ouvertes(std::initializer_list<const cadre::Table*> tables)
{
    return std::all_of(tables.begin(), tables.end(), [](const cadre::Table* t) { return cadre::Handle(*t) != nullptr; });
}

// Both sides of a comparison go through the same upper-casing, so the names, codes and numbers
// compared by MemeTexte match whatever their case.
std::string Plie(std::string_view s) { return MajusculesLocales(s); }
bool MemeTexte(std::string_view a, std::string_view b) { return Plie(a) == Plie(b); }

// Strips spaces at both ends and no other character; a text of spaces alone gives an empty one.
// For "  6A ", the first kept position is 2 and the last 3, so 3 - 2 + 1 = 2 characters remain.
std::string SansBlancs(std::string_view s)
{
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return std::string(s.substr(debut, s.find_last_not_of(' ') - debut + 1));
}

// The records from the second one: the first of these tables is the "none" record.
std::vector<uint32_t> SaufPremier(const cadre::Table& t)
{
    // The numbers are copied into a list, so the callers can change records and move the current
    // one while they go through it. An empty table gives an empty list.
    std::vector<uint32_t> v = cadre::NumerosDansIndex(t, 0);
    if (!v.empty())
        v.erase(v.begin());
    return v;
}

// ---- Alternations ----

void Alternances()
{
    // This is the count of weeks in force during the pass. CorrespondancesGEP saves the base's own
    // count beforehand and restores it at the end.
    const int32_t semaines = InfosBase().NombreSemaines;
    const std::string h = TraduireCle("VokDeGepAlternanceH");
    std::map<std::string, int32_t> nombres;
    for (const uint32_t g : cadre::NumerosDansIndex(TableAlternanceGEP, 0)) {
        const TAlternanceGEP a = CopieGEP<TAlternanceGEP>(TableAlternanceGEP, g);
        // The first record of a code wins: emplace leaves the number already stored when the same
        // ALTCOD comes again. The map compares codes exactly, case included.
        nombres.emplace(VOK_TEXTE_PASSE(a, TAlternanceGEP, ALTCOD), a.ALTNUM);
    }
    std::vector<uint32_t> alternances;
    ParcourirAlternances(0, [&] {
        alternances.push_back(CourantGEP(TableAlternance));
        return 0;
    });
    // The first alternation is left out, as SaufPremier does for the other tables. The test is
    // needed because erasing from an empty vector is undefined.
    if (!alternances.empty())
        alternances.erase(alternances.begin());
    for (const uint32_t n : alternances) {
        const std::string nom = CodeAlternance(n);
        // Alternations unknown to GEP keep their number. A negative number is skipped too, since
        // the conversion to unsigned would turn it into a huge count.
        const auto it = nombres.find(nom);
        if (it == nombres.end() || it->second < 0)
            continue;
        // H never counts more weeks than the school year has.
        if (nom == h && it->second > semaines)
            continue;
        // The change applies to the current record, so the alternation is made current again just
        // before it. Nothing is written when the number is already right.
        if (cadre::Chercher(TableAlternance, n) && NumerateurAlternance(n) != uint32_t(it->second))
            ModifierNumerateurAlternanceCourante(uint32_t(it->second));
    }
    using S = TypeDomaineHebdomadaire;
    // These four names have their own frequency. Any other GEP alternation is created as weekly,
    // with a domain left as its constructor makes it.
    const std::pair<const char*, uint8_t> genres[] = {{"VokDeGepAlternanceH", FrequenceHebdomadaire},
                                                      {"VokDeGepAlternanceQ", FrequenceQ},
                                                      {"VokDeGepAlternanceQ1", FrequenceQ1},
                                                      {"VokDeGepAlternanceQ2", FrequenceQ2}};
    // The number of a new alternation is brought between 0 and the count of weeks: with 36 weeks,
    // 40 becomes 36 and -1 becomes 0. The inner max keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow.
    for (const auto& [nom, nombre] : nombres) {
        uint8_t genre = FrequenceHebdomadaire;
        S domaine;
        for (const auto& [cle, g] : genres)
            if (nom == TraduireCle(cle)) {
                genre = g;
                domaine = S::DeA(1, 52);
            }
        // An existing name is refused: the alternation of the base stays as it is.
        if (!ChercherAlternanceDeCode(nom))
            CreerAlternance(nom, uint32_t(std::clamp(nombre, 0, std::max(semaines, 0))), genre, domaine);
    }
    MarquerBaseModifiee();
}

// ---- Disciplines and rooms ----

// Each record of the base (from the second) linked to the GEP record of its name: its link (`lien` reads it)
// kept while that record still bears the name, else the GEP record found by it (`chercherGEP` makes it
// current), else none; `relier` changes the record's link, `marquer` marks the GEP record linked as processed.
template <class T, class TGEP, class Lien, class Chercher, class Relier, class Marquer>
void RelierParNom(const cadre::Table& table, const cadre::Table& tableGEP, Lien lien, Chercher chercherGEP,
                  Relier relier, Marquer marquer)
{
    // The list is complete before the first change, so relinking records cannot disturb the
    // iteration.
    for (const uint32_t n : SaufPremier(table)) {
        const T r = CopieGEP<T>(table, n);
        const std::string nom = VOK_TEXTE_PASSE(r, T, Nom);
        const uint32_t ancien = lien(r);
        uint32_t nouveau = 0;
        // The old link is tried first so that, when several GEP records bear the same name, a
        // record keeps the one it already had. Existence is tested before the copy because the GEP
        // tables may have been refilled since the link was made.
        if (ancien != 0 && cadre::Existe(tableGEP, ancien)) {
            const TGEP g = CopieGEP<TGEP>(tableGEP, ancien);
            if (MemeTexte(VOK_TEXTE_PASSE(g, TGEP, Nom), nom))
                nouveau = ancien;
        }
        // An empty name is never searched. A record whose name no GEP record bears therefore ends
        // with 0.
        if (nouveau == 0 && !nom.empty() && chercherGEP(nom))
            nouveau = CourantGEP(tableGEP);
        // `relier` works on the current record, hence the search just before. With `nouveau` at 0
        // the call clears an outdated link.
        if (nouveau != ancien && cadre::Chercher(table, n))
            relier(nouveau);
        // The mark is set even when the link did not change, since it tells that the GEP record
        // has an owner, not that something was written.
        if (nouveau != 0 && cadre::Chercher(tableGEP, nouveau))
            marquer();
    }
}

// Must come before the teachers: Lier translates a GEP discipline into one of the base through the
// links set here. A GEP discipline without a counterpart is not created.
void Disciplines()
{
    RelierParNom<TDiscipline, TDisciplineGEP>(
        TableDiscipline, TableDisciplineGEP, [](const TDiscipline& d) { return d.DisciplineGEP; },
        ChercherDisciplineGEPParNom, ModifierDisciplineGEPDiscipline, [] { ModifierTraiteDisciplineGEP(1); });
}

void Salles()
{
    RelierParNom<TSalle, TSalleGEP>(
        TableSalle, TableSalleGEP, [](const TSalle& s) { return s.SalleGEP; }, ChercherSalleGEPParNom,
        ModifierSalleGEPSalleCourante, [] { ModifierTraiteSalleGEPCourant(true); });
}

// ---- MEF ----

void MEF()
{
    // Every record is taken here, the first included, unlike the disciplines and the rooms.
    for (const uint32_t n : cadre::NumerosDansIndex(TableMEF, 0)) {
        const TMEF m = CopieGEP<TMEF>(TableMEF, n);
        const std::string code = VOK_TEXTE_PASSE(m, TMEF, Code), code2 = VOK_TEXTE_PASSE(m, TMEF, Code2);
        uint32_t lien = 0;
        if (m.MEFGEP != 0 && cadre::Existe(TableMEFGEP, m.MEFGEP)) {
            // Both codes must agree for the old link to hold. If either one has changed, the pair
            // is searched again, and the link is erased when the search fails.
            const TMEFGEP g = CopieGEP<TMEFGEP>(TableMEFGEP, m.MEFGEP);
            if (MemeTexte(VOK_TEXTE_PASSE(g, TMEFGEP, Code), code) && MemeTexte(VOK_TEXTE_PASSE(g, TMEFGEP, Code2), code2))
                lien = m.MEFGEP;
        }
        if (lien == 0 && ChercherMEFGEPParCodes(code, code2))
            lien = CourantGEP(TableMEFGEP);
        if (lien == m.MEFGEP || !cadre::Chercher(TableMEF, n))
            continue;
        // Setting and erasing are two separate calls; 0 is not passed as a link.
        if (lien != 0)
            ModifierMEFGEPMEFCourant(lien);
        else
            EffacerMEFGEPMEFCourant();
    }
}

// ---- Modalities ----

void Modalites()
{
    // The marks start from false because the last loop relies on them: a GEP modality still
    // unmarked there is one that no modality of the base took.
    for (const uint32_t g : cadre::NumerosDansIndex(TableModaliteGEP, 0))
        if (cadre::Chercher(TableModaliteGEP, g))
            ModifierTraiteModaliteGEP(false);
    for (const uint32_t n : SaufPremier(TableModalite)) {
        const TModalite m = CopieGEP<TModalite>(TableModalite, n);
        const std::string code = VOK_TEXTE_PASSE(m, TModalite, Code);
        uint32_t lien = 0;
        // The link holds while the GEP modality exists and still bears the same code. Otherwise
        // three attempts follow in order: the code itself, then "CG", then no link at all.
        if (m.ModaliteGEP != 0 && AccesModaliteGEP::Existe(m.ModaliteGEP) && MemeTexte(CodeModaliteGEP(m.ModaliteGEP), code))
            lien = m.ModaliteGEP;
        if (lien == 0 && !code.empty() && ChercherModaliteGEPParCode(code))
            lien = CourantGEP(TableModaliteGEP);
        // A code GEP no longer knows goes under GEP's general course.
        if (lien == 0 && ChercherModaliteGEPParCode("CG"))
            lien = CourantGEP(TableModaliteGEP);
        // The comparison with the old link avoids a needless write. When even "CG" is missing,
        // `lien` is 0 and the old link is cleared.
        if (lien != m.ModaliteGEP && cadre::Chercher(TableModalite, n))
            ModifierModaliteGEPModalite(lien);
        if (lien != 0 && cadre::Chercher(TableModaliteGEP, lien))
            ModifierTraiteModaliteGEP(true);
    }
    // The GEP modalities left over enter the base: an existing modality of that code takes the
    // link if it has none, otherwise one is created.
    for (const uint32_t g : cadre::NumerosDansIndex(TableModaliteGEP, 0)) {
        if (CopieGEP<TModaliteGEP>(TableModaliteGEP, g).Traite)
            continue;
        const std::string code = CodeModaliteGEP(g);
        if (ChercherModaliteDeCode(code)) {
            if (cadre::Article<TModalite>(TableModalite)->ModaliteGEP == 0)
                ModifierModaliteGEPModalite(g);
        } else if (!CreerModalite(g, code, "") && ChercherModaliteDeCode(code)) {
            // Reached when the creation was refused although the code was not found before. The
            // code is searched once more and the modality found then takes the link.
            ModifierModaliteGEPModalite(g);
        }
        // The mark is set whatever the outcome, also when the modality of that code already had
        // another link and kept it.
        if (cadre::Chercher(TableModaliteGEP, g))
            ModifierTraiteModaliteGEP(true);
    }
    MarquerBaseModifiee();
}

// ---- Teachers ----

struct LienProfesseur {
    // `Numero` is the individual number stored in the link itself, not the one the GEP teacher
    // bears now. Comparing the two shows that a record number now belongs to somebody else.
    uint32_t Relation = 0, Professeur = 0, ProfesseurGEP = 0;
    std::string Numero;
};

std::vector<LienProfesseur> LiensProfesseurs()
{
    std::vector<LienProfesseur> liens;
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationProfesseurProfesseurGEP, 0)) {
        const auto l = CopieGEP<TRelationProfesseurProfesseurGEP>(TableRelationProfesseurProfesseurGEP, r);
        liens.push_back({r, l.Professeur, l.ProfesseurGEP,
                         VOK_TEXTE_PASSE(l, TRelationProfesseurProfesseurGEP, NumeroIndividuGEP)});
    }
    return liens;
}

uint32_t EtablissementProfesseurGEP(uint32_t g)
{
    return cadre::SurArticle(TableProfesseurGEP, g, 0u, [](void* h) { return static_cast<TProfesseurGEP*>(h)->Etablissement; });
}

std::string NumeroProfesseurGEP(uint32_t g)
{
    const TProfesseurGEP p = CopieGEP<TProfesseurGEP>(TableProfesseurGEP, g);
    return VOK_TEXTE_PASSE(p, TProfesseurGEP, NumeroIndividu);
}

// Whether a teacher other than `professeur` is linked under that individual number in the establishment.
bool NumeroLieAUnAutre(const std::vector<LienProfesseur>& liens, const std::string& numero, uint32_t etablissement,
                       uint32_t professeur)
{
    // Numbers count as equal on their first 11 characters, case ignored, which is also how
    // Professeurs tests them. Keep the two lengths the same, or a number accepted by one would be
    // refused by the other.
    const std::string n = Plie(PremiersCaracteres(numero, 11));
    for (const LienProfesseur& l : liens)
        if (l.Professeur != professeur && Plie(PremiersCaracteres(l.Numero, 11)) == n &&
            EtablissementProfesseurGEP(l.ProfesseurGEP) == etablissement)
            return true;
    return false;
}

// 1 gives the first title, 2 the second and any other nonzero value the third. A sex of 0, or a
// title the base does not have, gives the civility without label. The teacher is written only when
// the civility differs.
void CiviliteDepuisSexe(uint32_t professeur, int32_t sexe)
{
    const char* cle = sexe == 1 ? "VokDeGepMonsieur" : sexe == 2 ? "VokDeGepMadame" : "VokDeGepMademoiselle";
    const uint32_t civilite = sexe != 0 && ChercherCiviliteParLibelle(TraduireCle(cle)) ? CourantGEP(TableCivilite)
                                                                                         : CiviliteSansLibelle();
    if (cadre::Chercher(TableProfesseur, professeur) && cadre::Article<TProfesseur>(TableProfesseur)->Civilite != civilite)
        ModifierCiviliteProfesseurCourant(civilite);
}

// Copies the individual number into the link so that a later run can find the teacher again after
// the GEP table is refilled. It does not check for an existing link: callers remove the old one or
// make sure there is none. The teacher's discipline is replaced when the GEP one has a counterpart
// in the base.
void Lier(uint32_t professeur, uint32_t g)
{
    const TProfesseurGEP p = CopieGEP<TProfesseurGEP>(TableProfesseurGEP, g);
    CreerRelationProfesseurProfesseurGEP(professeur, g, VOK_TEXTE_PASSE(p, TProfesseurGEP, NumeroIndividu));
    if (p.DisciplineGEP != 0)
        if (const uint32_t d = DisciplineDeDisciplineGEP(p.DisciplineGEP); d != 0 && cadre::Chercher(TableProfesseur, professeur))
            ModifierDisciplineProfesseurCourant(d);
    ModifierTraiteProfesseurGEP(g, true);
}

// Works for the current establishment in three sweeps: each named teacher looks for its GEP
// record, the records nobody took look for a teacher, then the dead links are dropped. The second
// sweep depends on the marks set by the first.
void Professeurs()
{
    const uint32_t e = EtablissementCourant();
    for (const uint32_t g : cadre::NumerosDansIndex(TableProfesseurGEP, 0))
        if (EtablissementProfesseurGEP(g) == e)
            ModifierTraiteProfesseurGEP(g, false);
    std::vector<uint32_t> professeurs;
    ParcourirProfesseurs(3, [&] {
        const TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
        // A teacher with neither a name nor a first name is left out; one of the two is enough.
        // The walk only gathers numbers, and the changes come after it.
        if (!VOK_TEXTE_PASSE(*p, TProfesseur, Nom).empty() || !VOK_TEXTE_PASSE(*p, TProfesseur, Prenom).empty())
            professeurs.push_back(CourantGEP(TableProfesseur));
        return false;
    });
    for (const uint32_t professeur : professeurs) {
        // Read again for each teacher, because the previous turn may have removed or created
        // links. An older list would let NumeroLieAUnAutre decide on links that are gone.
        const std::vector<LienProfesseur> liens = LiensProfesseurs();
        const TProfesseur p = CopieGEP<TProfesseur>(TableProfesseur, professeur);
        const LienProfesseur* lien = nullptr;
        for (const LienProfesseur& l : liens)
            if (l.Professeur == professeur && EtablissementProfesseurGEP(l.ProfesseurGEP) == e)
                lien = &l;
        uint32_t trouve = 0;
        if (lien) {
            // While the linked record still bears the stored number, the link is right. Otherwise
            // the stored number is searched, and its owner is accepted only if no other teacher is
            // already linked under it in this establishment.
            if (MemeTexte(PremiersCaracteres(NumeroProfesseurGEP(lien->ProfesseurGEP), 11), PremiersCaracteres(lien->Numero, 11)))
                trouve = lien->ProfesseurGEP;
            else if (ChercherProfesseurGEPParNumero(e, lien->Numero) && !NumeroLieAUnAutre(liens, lien->Numero, e, professeur))
                trouve = CourantGEP(TableProfesseurGEP);
        }
        // The name is the last resort, used without a link or when the number led nowhere. Both
        // names of the record found are compared again, and its number must be free. The civility
        // follows GEP in this branch alone, since this is where a teacher is first recognised.
        if (trouve == 0 && ChercherProfesseurGEPParNom(e, VOK_TEXTE_PASSE(p, TProfesseur, Nom), VOK_TEXTE_PASSE(p, TProfesseur, Prenom))) {
            const uint32_t g = CourantGEP(TableProfesseurGEP);
            const TProfesseurGEP pg = CopieGEP<TProfesseurGEP>(TableProfesseurGEP, g);
            if (MemeTexte(VOK_TEXTE_PASSE(pg, TProfesseurGEP, Nom), VOK_TEXTE_PASSE(p, TProfesseur, Nom)) &&
                MemeTexte(VOK_TEXTE_PASSE(pg, TProfesseurGEP, Prenom), VOK_TEXTE_PASSE(p, TProfesseur, Prenom)) &&
                !NumeroLieAUnAutre(liens, VOK_TEXTE_PASSE(pg, TProfesseurGEP, NumeroIndividu), e, professeur)) {
                trouve = g;
                CiviliteDepuisSexe(professeur, pg.Sexe);
            }
        }
        // An unchanged link needs nothing but its mark. Deleting and recreating it would also run
        // the discipline change of Lier.
        if (lien && lien->ProfesseurGEP == trouve) {
            ModifierTraiteProfesseurGEP(trouve, true);
            continue;
        }
        // The old link goes even when nothing replaces it, and before the new one is created, so
        // the teacher does not hold two links for the establishment.
        if (lien && cadre::Chercher(TableRelationProfesseurProfesseurGEP, lien->Relation))
            SupprimerRelationProfesseurProfesseurGEPCourante(true);
        if (trouve != 0)
            Lier(professeur, trouve);
    }
    // The GEP teachers nobody took go to the teacher of their name when it has none in the establishment.
    for (const uint32_t g : cadre::NumerosDansIndex(TableProfesseurGEP, 0)) {
        const TProfesseurGEP pg = CopieGEP<TProfesseurGEP>(TableProfesseurGEP, g);
        if (pg.Etablissement != e || pg.Traite)
            continue;
        // The name is cut to 30 characters and the first name to 16 before the search, so a longer
        // GEP text is looked up by its beginning.
        if (!ChercherProfesseurParNom(PremiersCaracteres(VOK_TEXTE_PASSE(pg, TProfesseurGEP, Nom), 30),
                                      PremiersCaracteres(VOK_TEXTE_PASSE(pg, TProfesseurGEP, Prenom), 16)))
            continue;
        const uint32_t professeur = CourantGEP(TableProfesseur);
        // A teacher who already has a GEP teacher in this establishment keeps it. The GEP record
        // then stays unmarked.
        if (ProfesseurGEPDuProfesseur(professeur, e) == 0)
            Lier(professeur, g);
    }
    // The links to GEP teachers that are gone go too.
    for (const LienProfesseur& l : LiensProfesseurs())
        if (!AccesProfesseurGEP::Existe(l.ProfesseurGEP) && cadre::Chercher(TableRelationProfesseurProfesseurGEP, l.Relation))
            SupprimerRelationProfesseurProfesseurGEPCourante(true);
    MarquerBaseModifiee();
}

// ---- Subjects ----

void Matieres()
{
    const uint32_t e = EtablissementCourant();
    // Version 4 identifies a subject by its matricule, the other versions by its code. The choice
    // governs both the text read from the link and the search in the GEP table.
    const bool parMatricule = InfosBase().VersionGEP == 4;
    for (const uint32_t g : cadre::NumerosDansIndex(TableMatiereGEP, 0))
        if (CopieGEP<TMatiereGEP>(TableMatiereGEP, g).Etablissement == e)
            ModifierMatiereGEPTraiteeN(g, false);
    // An empty key returns 0 without searching, so a link that stored no key cannot land on a GEP
    // subject whose key is empty too.
    auto cherche = [&](const std::string& cle) {
        if (cle.empty())
            return 0u;
        const bool ok = parMatricule ? ChercherMatiereGEPParMatricule(e, cle) : ChercherMatiereGEPParCode(e, cle);
        return ok ? CourantGEP(TableMatiereGEP) : 0u;
    };
    for (const uint32_t matiere : SaufPremier(TableMatiere)) {
        uint32_t trouve = 0;
        uint32_t relation = 0, ancienne = 0;
        if (ChercherRelationMatiereMatiereGEPDEtablissement(matiere, e)) {
            relation = CourantGEP(TableRelationMatiereMatiereGEP);
            const auto r = CopieGEP<TRelationMatiereMatiereGEP>(TableRelationMatiereMatiereGEP, relation);
            ancienne = r.MatiereGEP;
            const std::string cle = parMatricule ? VOK_TEXTE_PASSE(r, TRelationMatiereMatiereGEP, MatriculeMatiereGEP)
                                                 : VOK_TEXTE_PASSE(r, TRelationMatiereMatiereGEP, CodeMatiereGEP);
            // The record number alone proves nothing after a new import. The GEP subject must also
            // belong to this establishment and still bear the key stored in the link, otherwise
            // that key is searched.
            if (cadre::Existe(TableMatiereGEP, r.MatiereGEP)) {
                const TMatiereGEP m = CopieGEP<TMatiereGEP>(TableMatiereGEP, r.MatiereGEP);
                const std::string actuelle = parMatricule ? VOK_TEXTE_PASSE(m, TMatiereGEP, Matricule)
                                                          : VOK_TEXTE_PASSE(m, TMatiereGEP, Code);
                if (m.Etablissement == e && MemeTexte(actuelle, cle))
                    trouve = r.MatiereGEP;
            }
            if (trouve == 0)
                trouve = cherche(cle);
        }
        // The base's own code is tried last, always as a code, even in version 4 where the link's
        // key is a matricule.
        if (trouve == 0) {
            const std::string code = CodeMatiere(matiere);
            if (!code.empty() && ChercherMatiereGEPParCode(e, code))
                trouve = CourantGEP(TableMatiereGEP);
        }
        // An unchanged subject is marked and left alone. The test on 0 keeps a subject without any
        // GEP counterpart from being taken for an unchanged one.
        if (trouve != 0 && trouve == ancienne) {
            ModifierMatiereGEPTraiteeN(trouve, true);
            continue;
        }
        // The outdated link is removed even if no GEP subject was found, so that the subject is
        // not left tied to a wrong record.
        if (relation != 0 && cadre::Chercher(TableRelationMatiereMatiereGEP, relation))
            SupprimerRelationMatiereMatiereGEPCourante(true);
        if (trouve != 0) {
            const TMatiereGEP m = CopieGEP<TMatiereGEP>(TableMatiereGEP, trouve);
            // Code and matricule are both stored in the link, so it can be checked again whichever
            // of the two the next version uses as key.
            CreerRelationMatiereMatiereGEP(matiere, trouve, VOK_TEXTE_PASSE(m, TMatiereGEP, Code),
                                           VOK_TEXTE_PASSE(m, TMatiereGEP, Matricule));
            ModifierMatiereGEPTraiteeN(trouve, true);
        }
    }
    // The GEP subjects nobody took are added to the base. When the creation is refused, a subject
    // with the same label and code takes the link, provided it has no GEP subject in this
    // establishment.
    for (const uint32_t g : cadre::NumerosDansIndex(TableMatiereGEP, 0)) {
        const TMatiereGEP m = CopieGEP<TMatiereGEP>(TableMatiereGEP, g);
        if (m.Etablissement != e || m.Traite)
            continue;
        const auto [code, matricule, libelle] = TextesMatiereDeGEP(m);
        if (CreerMatiere(code, libelle)) {
            // Read at once: CreerMatiere leaves the new subject current, and the calls that follow
            // may move that position.
            const uint32_t matiere = CourantGEP(TableMatiere);
            CreerRelationMatiereMatiereGEP(matiere, g, code, matricule);
            DefinirContrainteMatieres(matiere, matiere, 1);
            ModifierMatiereGEPTraiteeN(g, true);
        } else if (ChercherMatiereParLibelleEtCode(libelle, code) && !MatiereCouranteSansNom()) {
            const uint32_t matiere = CourantGEP(TableMatiere);
            if (MatiereGEPAssociee(matiere, e) == 0) {
                CreerRelationMatiereMatiereGEP(matiere, g, code, matricule);
                ModifierMatiereGEPTraiteeN(g, true);
            }
        }
    }
    // The links to GEP subjects that are gone go too.
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationMatiereMatiereGEP, 0))
        if (!cadre::Existe(TableMatiereGEP, CopieGEP<TRelationMatiereMatiereGEP>(TableRelationMatiereMatiereGEP, r).MatiereGEP) &&
            cadre::Chercher(TableRelationMatiereMatiereGEP, r))
            SupprimerRelationMatiereMatiereGEPCourante(true);
    MarquerBaseModifiee();
}

// ---- Classes ----

void Classes()
{
    // The marks are cleared for the treated establishments first, because the final loop takes an
    // unmarked division for one without a class.
    for (const uint32_t d : cadre::NumerosDansIndex(TableDivisionGEP, 0))
        if (EtablissementTraite(EtablissementDivisionGEP(d), -1) && cadre::Chercher(TableDivisionGEP, d))
            ModifierTraiteDivisionGEPCourante(false);
    std::vector<uint32_t> classes;
    ParcourirClasses(0, [&] {
        const TClasse* c = cadre::Article<TClasse>(TableClasse);
        if (!VOK_TEXTE_PASSE(*c, TClasse, Nom).empty() && EtablissementTraite(c->Etablissement, -1))
            classes.push_back(CourantGEP(TableClasse));
        return false;
    });
    for (const uint32_t classe : classes)
        EtablirCorrespondanceClasseGEP(classe);
    // Classes are matched before their parts, and a part is considered only if its class was
    // retained above, which leaves out unnamed classes and those of other establishments.
    for (const uint32_t partie : cadre::NumerosDansIndex(TablePartieDeClasse, 0)) {
        const uint32_t classe = CopieGEP<TPartieDeClasse>(TablePartieDeClasse, partie).Classe;
        if (std::find(classes.begin(), classes.end(), classe) != classes.end())
            EtablirCorrespondancePartieGEP(partie);
    }
    DivisionsSansClasse = 0;
    for (const uint32_t d : cadre::NumerosDansIndex(TableDivisionGEP, 0)) {
        const TDivisionGEP division = CopieGEP<TDivisionGEP>(TableDivisionGEP, d);
        if (division.Traite || !EtablissementTraite(division.Etablissement, -1))
            continue;
        const std::string nom = SansBlancs(VOK_TEXTE_PASSE(division, TDivisionGEP, Nom));
        // A division left over goes to the class of the same name, spaces around it removed, if
        // that class has no division. The search leaves the class current, which both the test and
        // the change below rely on.
        if (!division.Partie && !nom.empty() && ChercherClasseDeNom(nom) &&
            cadre::Article<TClasse>(TableClasse)->DivisionGEP == 0) {
            ModifierDivisionGEPClasseCourante(d);
            if (cadre::Chercher(TableDivisionGEP, d))
                ModifierTraiteDivisionGEPCourante(true);
        } else if (!division.Partie) {
            // Divisions that are parts are not counted, so the total concerns whole divisions
            // alone.
            ++DivisionsSansClasse;
        }
    }
}

// ---- Groups ----

// The components lose the links the group gave them: a class keeps its division when it names one, a part
// when it has a GEP division name.
void RemettreComposantes(uint32_t groupe)
{
    // The components are gathered before any is changed, since clearing links while walking them
    // would move the tables being read. A link backed by a division name was given by the class or
    // the part itself and survives; one without a name is cleared.
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    ParcourirComposantesDuGroupe(
        groupe,
        [&](const TVisiteRessource& v) {
            composantes.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        nullptr);
    for (const auto& [genre, ressource] : composantes) {
        if (genre == GenreRessource::Classe && cadre::Chercher(TableClasse, ressource)) {
            const TClasse* c = cadre::Article<TClasse>(TableClasse);
            if (c->DivisionGEP != 0 && VOK_TEXTE_PASSE(*c, TClasse, NomDivisionGEP).empty())
                ModifierDivisionGEPClasseCourante(0);
        } else if (genre == GenreRessource::Partie && cadre::Chercher(TablePartieDeClasse, ressource)) {
            const TPartieDeClasse* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
            if (p->DivisionGEP != 0 && VOK_TEXTE_PASSE(*p, TPartieDeClasse, NomDivisionGEP).empty())
                RetirerDivisionGEPPartieDeClasseCourante();
        }
    }
}

// Makes the group current and writes only on a difference. Passing 0 removes the link.
void FixerGroupeGEP(uint32_t groupe, uint32_t groupeGEP)
{
    if (cadre::Chercher(groupes::TableGroupe, groupe) &&
        cadre::Article<groupes::TGroupe>(groupes::TableGroupe)->GroupeGEP != groupeGEP)
        groupes::ModifierGroupeGEPGroupeCourant(groupeGEP);
}

// The group takes the GEP group: its components keep or take their own divisions.
void LierGroupe(uint32_t groupe, uint32_t groupeGEP, const std::vector<std::pair<uint32_t, uint32_t>>& proposees)
{
    // `proposees` comes from a successful GroupeCompatibleAvecGroupeGEP and concerns parts that
    // had no division, so no existing division is overwritten. It is empty when the group was
    // recognised by its own link.
    for (const auto& [partie, division] : proposees)
        if (cadre::Chercher(TablePartieDeClasse, partie))
            ModifierDivisionGEPPartieDeClasseCourante(division);
    FixerGroupeGEP(groupe, groupeGEP);
    ModifierTraiteGroupeGEP(groupeGEP, true);
}

// The groups in the order of their index 3 with the text `texte` gives each, those whose text is not empty.
template <class Texte>
std::vector<std::pair<uint32_t, std::string>> GroupesAvecTexte(Texte texte)
{
    // The text is copied while the group is current, and the changes wait until the walk is over,
    // as changing a group during it could alter the index being followed.
    std::vector<std::pair<uint32_t, std::string>> retenus;
    groupes::ParcourirGroupes(3, [&] {
        std::string t = texte(*cadre::Article<groupes::TGroupe>(groupes::TableGroupe));
        if (!t.empty())
            retenus.emplace_back(CourantGEP(groupes::TableGroupe), std::move(t));
        return false;
    });
    return retenus;
}

// The groups without a GEP group take the one of their name in the current establishment when no other group
// holds it and the compositions match; the others' components lose the links a group gave them.
void GroupesSansGroupeGEP()
{
    const uint32_t e = EtablissementCourant();
    const auto sansGroupe = GroupesAvecTexte([](const groupes::TGroupe& g) {
        return g.GroupeGEP == 0 ? VOK_TEXTE_PASSE(g, groupes::TGroupe, Nom) : std::string();
    });
    for (const auto& [groupe, nom] : sansGroupe) {
        std::vector<std::pair<uint32_t, uint32_t>> proposees;
        bool lie = false;
        // The name is cut to 16 characters for the search, so a longer group name is looked up by
        // its beginning.
        if (ChercherGroupeGEP(e, PremiersCaracteres(nom, 16))) {
            const uint32_t groupeGEP = CourantGEP(TableGroupeGEP);
            // Checked in this order, so that a GEP group already held by some group is refused
            // before the compositions are compared. Groupes has no such test, as it follows the
            // GEP name recorded in the group.
            if (!groupes::ChercherGroupeDeGroupeGEP(groupeGEP) && GroupeCompatibleAvecGroupeGEP(groupe, groupeGEP, &proposees)) {
                LierGroupe(groupe, groupeGEP, proposees);
                lie = true;
            }
        }
        if (!lie)
            RemettreComposantes(groupe);
    }
}

// Treats the groups that carry a GEP group name. Classes has to run first: the compatibility test
// compares the GEP divisions that the classes and parts received there.
void Groupes()
{
    const uint32_t courant = EtablissementCourant();
    const auto groupesNommes = GroupesAvecTexte(
        [](const groupes::TGroupe& g) { return VOK_TEXTE_PASSE(g, groupes::TGroupe, NomGroupeGEP); });
    const std::vector<uint32_t> etablissements = cadre::NumerosDansIndex(TableEtablissement, 0);
    for (const auto& [groupe, nom] : groupesNommes) {
        bool lie = false;
        for (const uint32_t e : etablissements) {
            if (!EtablissementTraite(e, courant) || !ChercherGroupeGEP(e, nom))
                continue;
            const uint32_t groupeGEP = CourantGEP(TableGroupeGEP);
            std::vector<std::pair<uint32_t, uint32_t>> proposees;
            // A GEP group of that name with another composition does not end the search: the next
            // establishment may have one that fits.
            if (!GroupeCompatibleAvecGroupeGEP(groupe, groupeGEP, &proposees))
                continue;
            LierGroupe(groupe, groupeGEP, proposees);
            // The establishment that took the group is the last one asked: the others would undo it.
            lie = true;
            break;
        }
        // No establishment fits, so the group loses its GEP group, and its components lose the
        // divisions they held without a division name.
        if (!lie) {
            RemettreComposantes(groupe);
            FixerGroupeGEP(groupe, 0);
        }
    }
}

// ---- Election modality of the courses ----

void ModalitesDElection()
{
    if (NombreRelationsMatiereMEFGEP() == 0)
        return;
    const uint32_t e = EtablissementCourant();
    std::map<std::pair<uint32_t, uint32_t>, std::set<uint8_t>> programme; // (GEP subject, MEF) -> values
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationMatiereMEFGEP, 0)) {
        const auto rel = CopieGEP<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP, r);
        programme[{rel.MatiereGEP, rel.MEFGEP}].insert(rel.ModaliteDElection);
    }
    std::map<uint32_t, std::vector<uint32_t>> mefsDivision;
    // The MEF list of each division is read once and kept. try_emplace tells by its second member
    // whether the division is new; division 0 gets an empty list without a walk. The reference
    // returned stays valid when other divisions are added, because std::map does not move its
    // elements.
    auto mefs = [&](uint32_t division) -> const std::vector<uint32_t>& {
        const auto trouve = mefsDivision.try_emplace(division);
        std::vector<uint32_t>& liste = trouve.first->second;
        if (trouve.second && division != 0)
            ParcourirMEFsDeLaDivisionGEP(division, [&] {
                liste.push_back(CourantGEP(TableMEFGEP));
                return false;
            });
        return liste;
    };
    for (const uint32_t cours : cadre::NumerosDansIndex(TableCours, 0)) {
        const TCours c = CopieGEP<TCours>(TableCours, cours);
        // A father course is passed over and its sons are judged one by one. Signatures does the
        // opposite and skips the sons.
        if (c.StatutCours != 0 || c.Parente == ParenteCours::Pere)
            continue;
        const uint32_t matiereGEP = MatiereGEPAssociee(c.Matiere, e);
        if (matiereGEP == 0)
            continue;
        // One set per class relation, each being the union of the values the programme gives for
        // the MEFs of the class's division. A part counts through its class, and resources of
        // other kinds are ignored.
        std::vector<std::set<uint8_t>> parClasse;
        for (const uint32_t relation : RelationsDuCours(cours)) {
            uint8_t genre = 0;
            uint32_t ressource = 0;
            GenreEtRessourceDeRelation(relation, genre, ressource);
            uint32_t classe = 0;
            if (genre == GenreRessource::Classe)
                classe = ressource;
            else if (genre == GenreRessource::Partie)
                classe = CopieGEP<TPartieDeClasse>(TablePartieDeClasse, ressource).Classe;
            if (classe == 0)
                continue;
            std::set<uint8_t> valeurs;
            for (const uint32_t mef : mefs(CopieGEP<TClasse>(TableClasse, classe).DivisionGEP))
                if (const auto it = programme.find({matiereGEP, mef}); it != programme.end())
                    valeurs.insert(it->second.begin(), it->second.end());
            // An empty set is kept on purpose: it empties the intersection below and brings the
            // union into play. A class repeated through several of its parts changes nothing in
            // either result.
            parClasse.push_back(std::move(valeurs));
        }
        if (parClasse.empty())
            continue;
        // With {1,3} and {3,4} the common set is {3}, so a course at 1 goes to 3. With {1} and {4}
        // nothing is common and the union {1,4} is used: a course at 4 keeps its value, one at 3
        // takes 1, the smallest.
        std::set<uint8_t> communes = parClasse.front();
        for (const std::set<uint8_t>& v : parClasse) {
            std::set<uint8_t> k;
            std::set_intersection(communes.begin(), communes.end(), v.begin(), v.end(), std::inserter(k, k.begin()));
            communes = std::move(k);
        }
        if (communes.empty())
            for (const std::set<uint8_t>& v : parClasse)
                communes.insert(v.begin(), v.end());
        if (!communes.empty() && !communes.count(c.ModaliteDElection))
            FixerModaliteDElectionCours(cours, *communes.begin());
    }
}

// ---- Services: the courses grouped by signature, each signature matched to a GEP service ----

// teacher, GEP subject, GEP modality, kind (2 group, 3 class, 4 GEP group), group, class or GEP group,
// election modality
using Cle = std::tuple<uint32_t, uint32_t, uint32_t, uint8_t, uint32_t, uint8_t>;

// One future row of services: the courses sharing a key, their total duration and the GEP service
// found. `Service` stays 0 until a match, and each matching step of Services skips a signature
// that already has one.
struct Signature {
    Cle Clef;
    double Duree = 0; // days a week over the year
    std::vector<uint32_t> Cours;
    uint32_t Service = 0;
};

// A modality of its own gives its link. No modality, or the default one, stands for "CG". A
// modality of its own that has no link gives 0 rather than "CG", so such a course is not mistaken
// for a general one.
uint32_t ModaliteGEPDuCours(const TCours& c)
{
    if (c.Modalite != 0 && c.Modalite != ModaliteParDefaut())
        if (const uint32_t g = CopieGEP<TModalite>(TableModalite, c.Modalite).ModaliteGEP; g != 0)
            return g;
    if (c.Modalite == 0 || c.Modalite == ModaliteParDefaut())
        return ChercherModaliteGEPParCode("CG") ? CourantGEP(TableModaliteGEP) : 0u;
    return 0;
}

uint32_t NombreSemaines(const TypeDomaineHebdomadaire& s)
{
    uint32_t n = 0;
    for (int32_t i = 1; i <= 52; ++i)
        n += s.Contient(i) ? 1 : 0;
    return n;
}

// Turns the courses into signatures, in the order in which each key is first met. Subjects,
// modalities and GEP groups are expressed through the links set by the earlier steps, so it must
// follow them.
std::vector<Signature> Signatures()
{
    const uint32_t e = EtablissementCourant();
    const bool multi = EstMultiEtablissement();
    const TypeDomaineHebdomadaire annee = InfosBase().SemainesAnnee;
    // At least 1, so that a year without any week does not cause a division by zero below.
    const double semainesAnnee = std::max(1.0, double(NombreSemaines(annee)));
    std::map<Cle, size_t> rangs;
    std::vector<Signature> v;
    for (const uint32_t cours : cadre::NumerosDansIndex(TableCours, 0)) {
        const TCours c = CopieGEP<TCours>(TableCours, cours);
        // The father speaks for its sons: counting both would add the same hours twice.
        if (c.StatutCours != 0 || c.Parente == ParenteCours::Fils)
            continue;
        std::vector<uint32_t> professeurs, classes, groupesDuCours;
        // Of a course shared among its teachers, each teacher's GEP group, named by its relation; the export's
        // distribution has made such a course the father of one son per teacher, its mode kept as the real one.
        std::vector<uint32_t> groupesGEP;
        const bool partage = c.ModeRepartition == 1 || ModeRepartitionReelCours(cours) == 1;
        for (const uint32_t relation : RelationsDuCours(cours)) {
            uint8_t genre = 0;
            uint32_t ressource = 0;
            GenreEtRessourceDeRelation(relation, genre, ressource);
            if (genre == GenreRessource::Professeur) {
                professeurs.push_back(ressource);
                std::string nom;
                if (partage)
                    NomGroupeRelation(relation, nom);
                nom = SansBlancs(nom);
                // One entry per teacher, in step with `professeurs`, 0 included when no GEP group
                // is found. The loop that builds the shared signatures reads both lists with the
                // same index.
                groupesGEP.push_back(!nom.empty() && ChercherGroupeGEP(e, nom) ? CourantGEP(TableGroupeGEP) : 0u);
            }
            else if (genre == GenreRessource::Classe)
                classes.push_back(ressource);
            else if (genre == GenreRessource::Partie) {
                // Copied out first: a member of the packed record cannot be bound by reference.
                const uint32_t classe = CopieGEP<TPartieDeClasse>(TablePartieDeClasse, ressource).Classe;
                classes.push_back(classe);
            }
            else if (genre == GenreRessource::Groupe)
                groupesDuCours.push_back(ressource);
        }
        // A shared course whose every teacher names its GEP group is one service per teacher, on that group
        // (a course the construction made of a GEP group's service, over the group's classes); a course of one
        // teacher and a group goes by its group, and any other needs its one teacher.
        const bool parGroupesGEP = partage && !professeurs.empty() &&
                                   (groupesDuCours.empty() || professeurs.size() > 1) &&
                                   std::none_of(groupesGEP.begin(), groupesGEP.end(), [](uint32_t g) { return g == 0; });
        if ((!parGroupesGEP && professeurs.size() != 1) || (classes.empty() && groupesDuCours.empty()))
            continue;
        // The first class decides which establishment the course belongs to. A course made up of
        // groups alone is not filtered here.
        if (multi && !classes.empty() && CopieGEP<TClasse>(TableClasse, classes.front()).Etablissement != e)
            continue;
        // In states 1 to 3 the weeks come from DomaineCours, in the other states from
        // DomainePotentiel.
        const TypeDomaineHebdomadaire semaines = (c.Etat >= 1 && c.Etat <= 3) ? c.DomaineCours : c.DomainePotentiel;
        // Only the weeks inside the school year count, in proportion to its length: a course held
        // 18 weeks of a 36-week year weighs half of its duration.
        const double duree = double(c.Duree) * InfosBase().DureePlace * NombreSemaines(semaines & annee) / semainesAnnee;
        // A new key opens a signature at the end of the vector and `rangs` remembers its place. A
        // known key adds its duration and its course to the existing one. Places are stored rather
        // than pointers, since the vector may move its elements as it grows.
        const auto ajouter = [&](const Cle& cle) {
            auto [it, nouveau] = rangs.try_emplace(cle, v.size());
            if (nouveau)
                v.push_back({cle, 0, {}, 0});
            v[it->second].Duree += duree;
            v[it->second].Cours.push_back(cours);
        };
        const uint32_t matiereGEP = MatiereGEPAssociee(c.Matiere, e), modaliteGEP = ModaliteGEPDuCours(c);
        if (parGroupesGEP) {
            // Each teacher's signature receives the whole duration of the course, not a share of
            // it, and the course is listed in each of them.
            for (size_t i = 0; i < professeurs.size(); ++i)
                ajouter({professeurs[i], matiereGEP, modaliteGEP, uint8_t(4), groupesGEP[i], c.ModaliteDElection});
            continue;
        }
        const bool groupe = !groupesDuCours.empty();
        // A group takes precedence over classes, and the first of either stands for the course in
        // the key.
        ajouter({professeurs.front(), matiereGEP, modaliteGEP, uint8_t(groupe ? 2 : 3),
                 groupe ? groupesDuCours.front() : classes.front(), c.ModaliteDElection});
    }
    return v;
}

// The key of a GEP service in the base's terms; `avecProfesseur` false leaves the teacher out (0).
Cle CleDuService(const TServiceGEP& s, bool avecProfesseur)
{
    uint32_t professeur = 0;
    if (avecProfesseur && s.ProfesseurGEP != 0) {
        professeur = ProfesseurDuProfesseurGEP(s.ProfesseurGEP);
        // The teacher without a name counts as no teacher. Such a service cannot match in the
        // round with teachers and waits for the one without.
        if (professeur == ProfesseurSansNom())
            professeur = 0;
    }
    uint32_t structure = 0;
    if (s.TypeGroupe != 0) {
        if (groupes::ChercherGroupeDeGroupeGEP(s.GroupeOuDivision))
            structure = CourantGEP(groupes::TableGroupe);
    } else {
        // Returning true stops the walk at the first class, as the key has room for one. Without
        // any class or group the structure stays 0.
        ParcourirClassesDeDivisionGEP(s.GroupeOuDivision, [&] {
            structure = CourantGEP(TableClasse);
            return true;
        });
    }
    // Packed fields are copied before they go into the key.
    const uint32_t matiere = s.MatiereGEP, modalite = s.ModaliteGEP;
    const uint8_t election = s.ModaliteDElection;
    return {professeur, matiere, modalite, uint8_t(s.TypeGroupe != 0 ? 2 : 3), structure, election};
}

// Expects one letter followed by digits alone. "S012" gives 12, while "S", "12" and "S1A" give 0,
// which leaves the highest number unchanged when it is passed to ReleverNumeroMaxServiceGEP.
uint32_t NumeroDuMatricule(const std::string& matricule)
{
    if (matricule.size() < 2 || !std::isalpha(static_cast<unsigned char>(matricule[0])))
        return 0;
    uint32_t n = 0;
    for (size_t i = 1; i < matricule.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(matricule[i])))
            return 0;
        n = n * 10 + uint32_t(matricule[i] - '0');
    }
    return n;
}

// Matches the signatures to the GEP services from the strictest rule to the loosest: the teacher's
// own services, the full key, the key without teacher, then the GEP groups named by shared
// courses. What was matched to one service is then merged and written to the work table. The order
// matters, because a signature keeps the first service it gets.
void Services()
{
    const uint32_t e = EtablissementCourant();
    const bool multi = EstMultiEtablissement();
    std::vector<Signature> signatures = Signatures();
    std::vector<uint32_t> services;
    for (const uint32_t s : cadre::NumerosDansIndex(TableServiceGEP, 0))
        if (CopieGEP<TServiceGEP>(TableServiceGEP, s).Etablissement == e) {
            services.push_back(s);
            if (cadre::Chercher(TableServiceGEP, s))
                ModifierServiceGEPTraite(false);
        }
    // With several establishments the highest number is rebuilt from the services matched in this
    // run, through `prendre`.
    if (multi)
        InfosBase().NumeroMaxServiceGEP = 0;
    // Services taken by key or by a shared course. Those found through the teacher are held in a
    // separate set, so the matching by key can still offer them to further signatures.
    std::set<uint32_t> pris;
    auto prendre = [&](uint32_t s, const TServiceGEP& service) {
        if (cadre::Chercher(TableServiceGEP, s))
            ModifierServiceGEPTraite(true);
        if (multi)
            ReleverNumeroMaxServiceGEP(int32_t(NumeroDuMatricule(VOK_TEXTE_PASSE(service, TServiceGEP, Matricule))));
    };
    // A signature first looks among its own teacher's GEP services: the class's division, or the group's GEP
    // group, or a GEP group its components match (the group then takes it). Classes before groups. What it
    // finds stays open to the matching by key after it, as the signatures of one service merge.
    std::set<uint32_t> prisParProfesseur;
    auto parSonProfesseur = [&](bool deGroupes) {
        for (Signature& sig : signatures) {
            const auto& [professeur, matiereGEP, modaliteGEP, genre, structure, election] = sig.Clef;
            // Left aside here: signatures already matched, those of shared courses, those of the
            // other round, those without a GEP subject, and teachers whose record stands for more
            // than one person.
            if (sig.Service != 0 || genre == 4 || (genre == 2) != deGroupes || matiereGEP == 0 ||
                CopieGEP<TProfesseur>(TableProfesseur, professeur).NombreDOccurences > 1)
                continue;
            const uint32_t professeurGEP = ProfesseurGEPDuProfesseur(professeur, e);
            if (professeurGEP == 0)
                continue;
            for (const uint32_t s : services) {
                const TServiceGEP service = CopieGEP<TServiceGEP>(TableServiceGEP, s);
                // Within this step a service goes to one signature at most, and teacher, kind of
                // structure, subject, modality and election modality must all agree.
                if (prisParProfesseur.count(s) || service.ProfesseurGEP != professeurGEP || (service.TypeGroupe != 0) != deGroupes ||
                    service.MatiereGEP != matiereGEP || service.ModaliteGEP != modaliteGEP ||
                    service.ModaliteDElection != election)
                    continue;
                const uint32_t cible = service.GroupeOuDivision;
                bool trouve = false;
                if (!deGroupes) {
                    trouve = cible != 0 && cible == CopieGEP<TClasse>(TableClasse, structure).DivisionGEP;
                } else {
                    std::vector<std::pair<uint32_t, uint32_t>> proposees;
                    // The group's own link is tested first. When it matches, the compatibility
                    // test is skipped and `proposees` stays empty, so LierGroupe leaves the parts
                    // as they are.
                    trouve = cible != 0 && (cible == CopieGEP<groupes::TGroupe>(groupes::TableGroupe, structure).GroupeGEP ||
                                            GroupeCompatibleAvecGroupeGEP(structure, cible, &proposees));
                    if (trouve)
                        LierGroupe(structure, cible, proposees);
                    else
                        RemettreComposantes(structure);
                }
                if (trouve) {
                    sig.Service = s;
                    prisParProfesseur.insert(s);
                    prendre(s, service);
                    break;
                }
            }
        }
    };
    // The classes go first: linking a group may give divisions to parts, and clearing a group's
    // components may take some from classes.
    parSonProfesseur(false);
    parSonProfesseur(true);
    auto apparier = [&](bool avecProfesseur) {
        for (const uint32_t s : services) {
            if (pris.count(s))
                continue;
            const TServiceGEP service = CopieGEP<TServiceGEP>(TableServiceGEP, s);
            const Cle cle = CleDuService(service, avecProfesseur);
            for (Signature& sig : signatures) {
                if (sig.Service != 0)
                    continue;
                // A copy, because the teacher is wiped for the comparison alone; the signature
                // needs its real teacher later for the row and the discipline.
                Cle k = sig.Clef;
                if (!avecProfesseur)
                    std::get<0>(k) = 0;
                if (k != cle)
                    continue;
                // The loop goes on after a match, so every free signature with this key takes the
                // same service. The service is marked once, after the loop.
                sig.Service = s;
                pris.insert(s);
            }
            if (pris.count(s))
                prendre(s, service);
        }
    };
    apparier(true);
    // The second round ignores the teacher on both sides. It sees the services not taken by key in
    // the first round, and several teachers may end up on the same service.
    apparier(false);
    // A teacher's part of a shared course names its GEP group: it goes to that group's service of the same
    // subject, modality and election, its own teacher's first, however many other signatures share it.
    for (Signature& sig : signatures) {
        const auto& [professeur, matiereGEP, modaliteGEP, genre, groupeGEP, election] = sig.Clef;
        if (sig.Service != 0 || genre != 4 || matiereGEP == 0)
            continue;
        const uint32_t professeurGEP = ProfesseurGEPDuProfesseur(professeur, e);
        uint32_t choisi = 0;
        for (const uint32_t s : services) {
            const TServiceGEP service = CopieGEP<TServiceGEP>(TableServiceGEP, s);
            if (service.TypeGroupe == 0 || service.GroupeOuDivision != groupeGEP || service.MatiereGEP != matiereGEP ||
                service.ModaliteGEP != modaliteGEP || service.ModaliteDElection != election)
                continue;
            // The first service that fits is kept as a fallback while the search continues for the
            // teacher's own, which replaces it and ends the loop.
            if (choisi == 0 || (professeurGEP != 0 && service.ProfesseurGEP == professeurGEP))
                choisi = s;
            if (professeurGEP != 0 && service.ProfesseurGEP == professeurGEP)
                break;
        }
        if (choisi != 0) {
            sig.Service = choisi;
            pris.insert(choisi);
            prendre(choisi, CopieGEP<TServiceGEP>(TableServiceGEP, choisi));
        }
    }
    // A teacher without discipline takes the one of the GEP service its courses went to.
    for (const Signature& sig : signatures) {
        if (sig.Service == 0)
            continue;
        const uint32_t professeur = std::get<0>(sig.Clef);
        const uint32_t disciplineGEP = CopieGEP<TServiceGEP>(TableServiceGEP, sig.Service).DisciplineGEP;
        const uint32_t actuelle = CopieGEP<TProfesseur>(TableProfesseur, professeur).Discipline;
        // No discipline and the nameless one both count as missing. Once a discipline has been
        // written, the teacher's later signatures no longer pass this test, so the first usable
        // service decides.
        if (disciplineGEP == 0 || (actuelle != 0 && actuelle != DisciplineSansNom()))
            continue;
        if (const uint32_t d = DisciplineDeDisciplineGEP(disciplineGEP); d != 0 && cadre::Chercher(TableProfesseur, professeur))
            ModifierDisciplineProfesseurCourant(d);
    }
    // The signatures of one service make one row, their durations added.
    std::map<uint32_t, size_t> premiere;
    std::vector<Signature> fusion;
    for (Signature& sig : signatures) {
        if (sig.Service != 0) {
            // The place stored is the one the signature is about to occupy. A later signature of
            // the same service adds its hours and courses to that row: 2 and 1.5 make 3.5. The row
            // keeps the key of the first, its teacher included. Unmatched signatures are not
            // merged.
            auto [it, nouveau] = premiere.try_emplace(sig.Service, fusion.size());
            if (!nouveau) {
                fusion[it->second].Duree += sig.Duree;
                fusion[it->second].Cours.insert(fusion[it->second].Cours.end(), sig.Cours.begin(), sig.Cours.end());
                continue;
            }
        }
        fusion.push_back(std::move(sig));
    }
    // The courses take their service: the links of the matched ones, the work table for every one.
    TTableServicesTravailGEP& table = ServicesTravailGEP();
    // The rows of an earlier run are dropped before the new ones are added.
    table = {};
    // New services are numbered after the highest known one: with 40, the first unmatched row gets
    // 41 and the next 42. The highest number itself is not changed here.
    uint32_t numero = uint32_t(std::max(NumeroMaxServiceGEP(), 0));
    for (const Signature& sig : fusion) {
        TServiceTravailGEP row;
        const auto& [professeur, matiereGEP, modaliteGEP, genre, structure, election] = sig.Clef;
        row.Professeur = professeur;
        row.Discipline = CopieGEP<TProfesseur>(TableProfesseur, professeur).Discipline;
        row.MatiereGEP = matiereGEP;
        row.ModaliteGEP = modaliteGEP;
        row.Structure = structure;
        // Translates the kinds of the key into those of the work table: 2 becomes 0, 3 becomes 1
        // and 4 becomes 2.
        row.GenreStructure = genre == 2 ? 0 : genre == 4 ? 2 : 1;
        row.H1 = row.H2 = row.H3 = row.H4 = sig.Duree;
        row.ServiceGEP = sig.Service;
        // Brought into the range 1 to 5: 0 becomes 1 and 7 becomes 5.
        row.ModaliteDElection = uint8_t(std::clamp<int>(election, 1, 5));
        row.Numero = sig.Service != 0 ? 0 : ++numero;
        table.Services.push_back(row);
        for (const uint32_t cours : sig.Cours) {
            // The size is read after the row is added, so rows are numbered from 1. A course
            // listed in several rows keeps the last one.
            table.ServiceDuCours[cours] = uint32_t(table.Services.size());
            // Matched courses are linked to their service unless the link already exists, which
            // lets the pass run again without duplicates.
            if (sig.Service != 0 && !ChercherRelationCoursServiceGEP(cours, sig.Service))
                CreerRelationCoursServiceGEP(cours, sig.Service);
        }
    }
}

// A course of one teacher keeps a group precision only when it is the GEP group of its services.
void GroupesDesCoursSelonGEP()
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    // The loop reads each course into the shared work record, and VerifierCoursGroupeGEP acts on
    // that current course. The guard is there because the caller's position is lost on the way.
    XiPositionGuard garde(c);
    for (const uint32_t n : cadre::NumerosDansIndex(TableCours, 0))
        if (XiLireArticle(c, n) && c->StatutCours == StatutCours::Enseignement && c->Parente != ParenteCours::Fils)
            VerifierCoursGroupeGEP(true, false);
}

// The hold a GEP preparation keeps open until its end.
std::optional<TSuspensionRecalcul>& SuspensionPreparationGEP()
{
    // Empty between preparations. PreparerCoursPourGEP fills it, and
    // TerminerPreparationCoursPourGEP resumes the recalculation and empties it.
    static std::optional<TSuspensionRecalcul> suspension;
    return suspension;
}


} // namespace passe_correspondances_gep
namespace pcg = passe_correspondances_gep;

// Cuts the teaching courses where their resources change, leaving out the sons and, with several
// establishments, the courses of the others. The timetable recalculation stays suspended on
// return: each preparation has to be closed by TerminerPreparationCoursPourGEP.
void PreparerCoursPourGEP(uint8_t mode, bool multiEtablissement)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    // The courses are listed before any is cut, because cutting changes the index being followed.
    // The inner block ends the position guard before that work starts.
    std::vector<uint32_t> cours;
    {
        XiPositionGuard garde(c);
        const uint32_t etablissement = EtablissementCourant();
        for (bool encore = XiPremier(c, IndexCours::Placement); encore; encore = XiSuivant(c, IndexCours::Placement))
            if (c->Parente != ParenteCours::Fils && c->StatutCours == StatutCours::Enseignement &&
                (!multiEtablissement || CoursCourantDEtablissement(etablissement)))
                cours.push_back(XiNumeroCourant(c));
    }
    // One hold for one preparation, however often the pass prepares again before the end.
    if (!pcg::SuspensionPreparationGEP())
        pcg::SuspensionPreparationGEP().emplace(SuspendreRecalculEmploiDuTemps());
    ScinderCoursSurChangementsRessources(cours, mode);
}

void TerminerPreparationCoursPourGEP()
{
    // The service distribution a full pass prepared ends with the preparation it belongs to.
    TerminerRepartitionPourExport();
    if (std::optional<TSuspensionRecalcul>& suspension = pcg::SuspensionPreparationGEP()) {
        // Resumed first, then emptied, so that the next preparation can take a new hold. Without a
        // hold of its own the recalculation is resumed directly.
        suspension->Reprendre();
        suspension.reset();
    } else {
        ReprendreRecalculEmploiDuTemps();
    }
    // Comes last, once the distribution is closed and the recalculation is running again.
    CompacterTousLesCoursPartages();
}

// Runs the steps in order of dependence: disciplines before teachers, whose discipline goes
// through them; classes before groups, which are compared by division; subjects, modalities,
// teachers and groups before the services, whose keys are made of these links. Moving a step would
// make the next ones work with old links.
void CorrespondancesGEP()
{
    using pcg::Ouvertes;
    // A base without GEP data has nothing to link: its records stay untouched.
    if (NombreDeDivisionsGEP() == 0 && NombreModalitesGEP() == 0 && NombreAlternancesGEP() == 0 &&
        cadre::Nombre(TableMatiereGEP) == 0 && cadre::Nombre(TableProfesseurGEP) == 0)
        return;
    TypeInfosBase& infos = InfosBase();
    // Saved before ReporterConstantesGEP, which may put GEP's count in its place.
    const int32_t semaines = infos.NombreSemaines;
    ReporterConstantesGEP();
    // The export sees each course cut where its resources change over the weeks; the exports merge the
    // pieces back when they end.
    // The courses with a distribution mode are distributed for the export, teacher by teacher, their sons taking
    // the groups of their resources; then every normal course of several classes or of parts is given the group
    // of its students, so that the group services can find it.
    if (AvecCoursGEP) {
        // The suspension and the distribution begun here outlast this function. Whoever asked for
        // the courses must end them with TerminerPreparationCoursPourGEP.
        PreparerCoursPourGEP(0, EstMultiEtablissement());
        PreparerRepartitionPourExport(EstMultiEtablissement(), true);
        ReconstruireEffectifsCalcules();
    }
    if (Ouvertes({&TableAlternance, &TableAlternanceGEP}))
        pcg::Alternances();
    if (Ouvertes({&TableDiscipline, &TableDisciplineGEP}))
        pcg::Disciplines();
    if (Ouvertes({&TableSalle, &TableSalleGEP}))
        pcg::Salles();
    if (Ouvertes({&TableMEF, &TableMEFGEP}))
        pcg::MEF();
    if (Ouvertes({&TableModalite, &TableModaliteGEP}))
        pcg::Modalites();
    // The two runs that concern pupils alone leave the teachers' links as they are.
    if (ModeImportGEP != ModeGEP::NouveauxEleves && ModeImportGEP != ModeGEP::MiseAJourEleves &&
        Ouvertes({&TableProfesseur, &TableProfesseurGEP, &TableRelationProfesseurProfesseurGEP}))
        pcg::Professeurs();
    if (Ouvertes({&TableMatiere, &TableMatiereGEP, &TableRelationMatiereMatiereGEP}))
        pcg::Matieres();
    if (Ouvertes({&TableClasse, &TableDivisionGEP}))
        pcg::Classes();
    if (Ouvertes({&groupes::TableGroupe, &TableGroupeGEP, &TableEtablissement}))
        pcg::Groupes();
    if (Ouvertes({&TableCours, &TableRelationMatiereMEFGEP, &TableClasse}))
        pcg::ModalitesDElection();
    if (AvecCoursGEP && Ouvertes({&TableCours, &TableServiceGEP, &TableProfesseur, &TableClasse})) {
        pcg::Services();
        // Placed after the services because these may have given a group its GEP group; what is
        // still without one is then matched by name.
        if (Ouvertes({&groupes::TableGroupe, &TableGroupeGEP}))
            pcg::GroupesSansGroupeGEP();
    }
    if (ModeImportGEP == ModeGEP::Correspondances)
        pcg::GroupesDesCoursSelonGEP();
    // GEP's count of weeks served the pass only: the base keeps its own.
    infos.NombreSemaines = semaines;
}

// Records the choice about courses, then runs the pass. With `direct` it runs at once, without the
// waiting message and without refreshing the displays, which is then up to the caller.
void EtablirCorrespondancesGEP(uint8_t avecCours, uint8_t direct)
{
    AvecCoursGEP = avecCours;
    if (direct) {
        CorrespondancesGEP();
        return;
    }
    ExecuterSousPatience(TraduireCle("WinCorrespondanceClasseCorrespondanceEnCours"), CorrespondancesGEP);
    // The hook is optional, so it is tested before the call.
    if (const auto& rafraichir = CrochetsDuDomaineAffichage().RafraichirAffichages)
        rafraichir();
}
