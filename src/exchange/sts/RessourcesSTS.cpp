/*
 * Integrates the individuals, structures and services of an STS file into the GEP tables, builds
 * base groups and courses from them, updates base teachers and supplies steps of the export. An
 * integration step reads its article's numbered fields, fills a table's current record, adds it
 * and keeps its number as the article's correspondence; later kinds find their references through
 * those correspondences. The tables work with one current record, so numbers are read right after
 * an addition and records are searched again after other work. Most steps return null or an error
 * the caller owns. InscrireRessourcesSTS and IntegrerRessourceSTS are the ways in.
 */
#include "exchange/sts/RessourcesSTS.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/CoursImportes.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/sts/ArticlesSTS.h"
#include "exchange/sts/ConversionImportExport.h"
#include "exchange/sts/TablesSTS.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "lists/WinTri.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Format.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/TablesReference.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinAffRessource.h"
#include "platform/TexteAscii.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

namespace ressources_sts {
namespace {

// Stands for a reference that designates nothing. It is tested for functions and grades as well as
// for individuals, and the service code treats 0 the same way.
constexpr uint32_t AucunIndividu = 0x7FFFFFFFu;

// Makes the link that later kinds follow through Correspondance. An article whose table is not an
// exchange table keeps none, without error.
void GarderCorrespondance(TArticleSTSWeb& article, uint32_t enregistrement)
{
    if (auto* table = dynamic_cast<TTableImportExport*>(article.Table()))
        table->AjouterCorrespondance(article.Numero(), enregistrement);
}

// Article n of a kind's table; null when the table is not open or has no such article.
TArticleSTSWeb* ArticleDuGenre(const TArticleSTSWeb& depuis, uint8_t genre, uint32_t numero)
{
    // Article numbers start at 1, so 0 and numbers beyond the table's count give null. The driver
    // is handed to an article that has none, so that it can follow its own references in turn.
    TTableImportExport* table = depuis.TableDuGenre(genre);
    if (table == nullptr || numero == 0 || numero > uint32_t(table->NombreArticles()))
        return nullptr;
    auto* article = dynamic_cast<TArticleSTSWeb*>(table->Article(int32_t(numero)));
    if (article != nullptr && article->Echange == nullptr)
        article->Echange = depuis.Echange;
    return article;
}

// The code of the function an article's number designates; false when it designates none.
bool CodeFonction(const TArticleSTSWeb& depuis, uint32_t numero, std::string& code)
{
    // The code comes back in capitals, ready for FonctionEnseignante, which compares exactly. On
    // false `code` is left as it was.
    const TArticleSTSWeb* fonction = numero != AucunIndividu ? ArticleDuGenre(depuis, AR_FONCTION, numero) : nullptr;
    if (fonction == nullptr)
        return false;
    code = MajusculesAscii(fonction->GetString(0));
    return true;
}

bool FonctionEnseignante(const std::string& code) { return code == "ENS" || code == "FIJ"; }

int32_t AjouterSature(int32_t a, uint32_t b)
{
    // The sum is made in 64 bits, where it cannot overflow, then capped: 2147483640 + 100 gives
    // 2147483647.
    const int64_t somme = int64_t{a} + int64_t{b};
    return int32_t(std::min<int64_t>(somme, std::numeric_limits<int32_t>::max()));
}

std::string TexteDecimal(int32_t n) { return std::to_string(n); }

// ---- Individuals and their disciplines ------------------------------------------------------------------

TErreurStatut* IntegrerIndividu(TArticleSTSWeb& article)
{
    // An individual that is not retained is no error: it is passed over and gets no
    // correspondence. The others become a GEP teacher, then a row of the construction's teachers
    // when that table is open.
    bool local = false;
    if (!IndividuRetenuSTS(article, local))
        return nullptr;
    InitialiserProfesseurGEP();
    FixerIdentiteProfesseurGEPCourant(TexteDecimal(article.GetInteger(1)), PremiersCaracteres(article.GetString(4), 30),
                                      PremiersCaracteres(article.GetString(6), 16));
    // The pointer is to the current record, prepared by the two calls above. The fields are
    // written in place and AjouterProfesseurGEPCourant stores them.
    TProfesseurGEP* p = cadre::Article<TProfesseurGEP>(TableProfesseurGEP);
    if (p == nullptr)
        return article.ErreurTransfert();
    p->Etablissement = EtablissementDeLEchangeSTS(article);
    p->TypeRessourceProf = local ? 1 : 0;
    {
        const std::string sexe = article.GetString(2);
        char* fin = nullptr;
        const long valeur = sexe.empty() ? 0 : std::strtol(sexe.c_str(), &fin, 10);
        // Just a whole number from 0 to 9 is taken: "2" gives 2, while "12", "2a" and an empty
        // text leave the field as initialised.
        if (!sexe.empty() && fin != nullptr && *fin == 0 && valeur >= 0 && valeur <= 9)
            p->Sexe = int32_t(valeur);
    }
    // The number of the function's base record, or 0 when the article names none or its kind was
    // not matched. It serves for the label here and for the construction row below.
    uint32_t fonction = 0;
    if (!article.Correspondance(AR_FONCTION, int32_t(article.GetCardinal(9)), fonction))
        fonction = 0;
    if (fonction != 0)
        cadre::PoserTexte(p, offsetof(TProfesseurGEP, Fonction), sizeof p->Fonction,
                          PremiersCaracteres(LibelleFonctionProf(fonction), 50));
    TablesPrevisionGEP& t = TablesDePrevisionGEP();
    // A refused addition is an error when the construction's teachers are open; without them it is
    // passed over.
    if (!AjouterProfesseurGEPCourant())
        return t.Enseignants != nullptr ? article.ErreurTransfert() : nullptr;
    // Read at once, while the record just added is still the current one.
    const uint32_t professeurGEP = NumeroCourantSTS(TableProfesseurGEP);
    // Leaves before the correspondence is kept: without the construction's table, this step gives
    // the individual no match.
    if (t.Enseignants == nullptr)
        return nullptr;
    GarderCorrespondance(article, professeurGEP);
    TPrevisionEnseignantGEP r{};
    r.Enseignant = professeurGEP;
    const std::string usage = article.GetString(4), naissance = article.GetString(5);
    // The birth name is stored where it differs from the name in use; otherwise the field stays
    // empty from the row's zero initialisation.
    if (naissance != usage)
        cadre::PoserTexte(&r, offsetof(TPrevisionEnseignantGEP, Nom), sizeof r.Nom, PremiersCaracteres(naissance, 30));
    r.DateNaissance = article.GetTDateTime(7);
    // The construction finds the grade by this number in the grade rows, whose label is the grade's code.
    if (const TArticleSTSWeb* grade = ArticleDuGenre(article, AR_GRADE, article.GetCardinal(8));
        grade != nullptr && t.Grades != nullptr) {
        r.CodeGrade = int32_t(article.GetCardinal(8));
        TPrevisionGradeGEP g{};
        g.CodeGrade = r.CodeGrade;
        cadre::PoserTexte(&g, offsetof(TPrevisionGradeGEP, Libelle), sizeof g.Libelle, grade->GetString(0));
        *t.Grades = g;
        XiChercher(t.Grades, 1);
        // The search uses the same buffer as the row, so the grade is written into it again before
        // the addition. A grade already there is not added twice.
        if (XiResultat != 1) {
            *t.Grades = g;
            XiAjouter(t.Grades);
        }
    }
    // A starting value: IntegrerDiscipline replaces it once a discipline of this teacher brings a
    // positive duration.
    r.Quotite = InfosBase().QuotiteParDefaut;
    r.Fonction = fonction;
    *t.Enseignants = r;
    if (!XiAjouter(t.Enseignants))
        return article.ErreurTransfert();
    return nullptr;
}

// The construction's row of a GEP teacher made current; false when there is none.
bool LigneEnseignant(uint32_t professeurGEP)
{
    // Clears the row, sets the key and searches index 1. The number is compared again after the
    // search, so that another teacher's row is not taken for this one. Callers then modify the
    // current row.
    TPrevisionEnseignantGEP* r = TablesDePrevisionGEP().Enseignants;
    if (r == nullptr || professeurGEP == 0)
        return false;
    *r = TPrevisionEnseignantGEP{};
    r->Enseignant = professeurGEP;
    XiChercher(r, 1);
    return XiResultat == 1 && r->Enseignant == professeurGEP;
}

// Updates the label of a known GEP discipline, then gives the teacher's construction row its quota
// and discipline code. The label is updated even when the duration is not positive, as that test
// comes after it.
TErreurStatut* IntegrerDiscipline(TArticleSTSWeb& article)
{
    const std::string code = article.GetString(1);
    if (ChercherDisciplineGEPParNom(PremiersCaracteres(code, 5)))
        ModifierLibelleDisciplineGEP(PremiersCaracteres(article.GetString(3), 10));
    // Written as a negation so that a value that is not a number is refused together with zero and
    // negative ones.
    const double heures = article.GetDuree(2).Valeur;
    if (!(heures > 0))
        return nullptr;
    uint32_t professeurGEP = 0;
    // The individual must have been integrated first: its correspondence gives the GEP teacher
    // whose construction row is modified.
    if (!article.Correspondance(AR_INDIVIDU, int32_t(article.GetCardinal(0)), professeurGEP) ||
        !LigneEnseignant(professeurGEP))
        return nullptr;
    TPrevisionEnseignantGEP* r = TablesDePrevisionGEP().Enseignants;
    r->Quotite = heures;
    cadre::PoserTexte(r, offsetof(TPrevisionEnseignantGEP, CodeDiscipline), sizeof r->CodeDiscipline,
                      PremiersCaracteres(code, 8));
    XiModifier(r);
    return nullptr;
}

// ---- The teachers' update of mode 4 ---------------------------------------------------------------------

bool MemeTexteSansCasse(const std::string& a, const std::string& b) { return MajusculesAscii(a) == MajusculesAscii(b); }

// The base teacher of a GEP teacher: its correspondence, else the only teacher of its name and first name, else of its
// name, each time provided no other GEP teacher of the establishment shares them; 0 when none.
uint32_t ProfesseurDuProfesseurGEPSTS(uint32_t professeurGEP, uint32_t etablissement)
{
    // An existing relation wins over any comparison of names, unless it leads to the nameless
    // teacher, who stands for no one here.
    if (ChercherRelationDuProfesseurGEP(professeurGEP)) {
        const uint32_t p = ProfesseurDuProfesseurGEP(professeurGEP);
        if (p != 0 && p != ProfesseurSansNom())
            return p;
    }
    const std::string nom = NomProfesseurGEP(professeurGEP), prenom = PrenomProfesseurGEP(professeurGEP);
    // The pair of names must be unique among the establishment's GEP teachers; otherwise two of
    // them could be tied to the same base teacher.
    if (NombreHomonymesProfesseurGEP(etablissement, nom, prenom) == 1 && ChercherProfesseurParNom(nom, prenom) &&
        NumeroCourantSTS(TableProfesseur) != ProfesseurSansNom())
        return NumeroCourantSTS(TableProfesseur);
    uint32_t memeNom = 0;
    ParcourirProfesseursGEPDEtablissement(etablissement, [&] {
        if (NomProfesseurGEPCourant() == nom)
            ++memeNom;
        // True from the second namesake on: the exact count does not matter, just whether it is
        // one.
        return memeNom > 1;
    });
    if (memeNom != 1)
        return 0;
    // Goes through the base teachers and keeps a match that stands alone: one teacher of that name
    // gives its number, two give 0 instead of an arbitrary choice.
    uint32_t trouve = 0, nombre = 0;
    for (const uint32_t p : cadre::NumerosDansIndex(TableProfesseur, 0))
        if (p != ProfesseurSansNom() && NomProfesseur(p) == nom) {
            trouve = p;
            ++nombre;
        }
    return nombre == 1 ? trouve : 0;
}

// Brings a base teacher up to date from an individual: GEP record made or found, base teacher
// deduced from it, then birth date, first name, grade and function compared and changed where they
// differ. An individual without a base teacher, or whose teacher has no information record, is
// passed over.
TErreurStatut* MettreAJourProfesseurSTS(TArticleSTSWeb& article)
{
    bool local = false;
    if (!IndividuRetenuSTS(article, local))
        return nullptr;
    // The error is freed without being passed on: the addition may be refused because the GEP
    // teacher already exists. The search by number that follows decides whether to go on.
    std::unique_ptr<TErreurStatut> integration(IntegrerIndividu(article));
    const uint32_t etablissement = EtablissementDeLEchangeSTS(article);
    if (!ChercherProfesseurGEPParNumero(etablissement, TexteDecimal(article.GetInteger(1))))
        return nullptr;
    const uint32_t professeur = ProfesseurDuProfesseurGEPSTS(NumeroCourantSTS(TableProfesseurGEP), etablissement);
    if (professeur == 0 || !ChercherInfosProfesseurDeProfesseur(professeur))
        return nullptr;
    // The individual's match is now the base teacher, the number that MettreAJourDisciplineSTS
    // expects.
    GarderCorrespondance(article, professeur);
    bool change = false;
    if (cadre::Chercher(TableProfesseur, professeur)) {
        // A copy, since the modifications below work on the table's current record while the
        // comparisons need the values from before.
        const TProfesseur p = *cadre::Article<TProfesseur>(TableProfesseur);
        const double naissance = article.GetTDateTime(7);
        if (p.DateNaissance != naissance && ModifierDateNaissanceProfesseurCourant(naissance))
            change = true;
        // Cut to 16 characters before the comparison, so that what is compared is what would be
        // written. A difference of capitals alone is no change.
        const std::string prenom = PremiersCaracteres(article.GetString(6), 16);
        if (!MemeTexteSansCasse(PrenomProfesseurCourant(), prenom) && ModifierPrenomProfesseurCourant(prenom))
            change = true;
    }
    // Tries to create the record and, when that is refused, searches for it; either way it is then
    // current and its number is read. The result is 0 when the article designates nothing or both
    // attempts fail, and the teacher's value is then left alone.
    const auto ajouterOuTrouver = [&](uint8_t genre, uint32_t numero, auto creer, auto chercher, const cadre::Table& t) {
        const TArticleSTSWeb* a = numero != AucunIndividu ? ArticleDuGenre(article, genre, numero) : nullptr;
        if (a == nullptr)
            return uint32_t{0};
        const std::string code = a->GetString(0);
        return creer(code) || chercher(code) ? NumeroCourantSTS(t) : uint32_t{0};
    };
    const uint32_t grade = ajouterOuTrouver(
        AR_GRADE, article.GetCardinal(8), [](const std::string& c) { return CreerGrade(c); },
        [](const std::string& c) { return ChercherGradeParLibelle(c); }, TableGrade);
    const uint32_t fonction = ajouterOuTrouver(
        AR_FONCTION, article.GetCardinal(9), [](const std::string& c) { return CreerFonctionProf(c); },
        [](const std::string& c) { return ChercherFonctionProfParLibelle(c); }, TableFonctionProf);
    // Searched again so that the record modified below is this teacher's, after the additions to
    // the other tables.
    if (ChercherInfosProfesseurDeProfesseur(professeur)) {
        const TInfosProfesseur infos = *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
        if (grade != 0 && infos.Grade != grade && ModifierGradeInfosProfesseur(grade))
            change = true;
        if (fonction != 0 && infos.FonctionProf != fonction && ModifierFonctionProfInfosProfesseur(fonction))
            change = true;
    }
    // The teacher is noted by its number in the file, field 1, not by its base number, and once at
    // most per call whatever the number of changes.
    if (change && article.Echange != nullptr)
        article.Echange->AjouterProfesseurModifie(uint32_t(article.GetInteger(1)));
    return nullptr;
}

// Completes the base's disciplines and gives one to a teacher who has none. Nothing is touched,
// labels included, when the duration is not positive.
TErreurStatut* MettreAJourDisciplineSTS(TArticleSTSWeb& article)
{
    const double heures = article.GetDuree(2).Valeur;
    if (!(heures > 0))
        return nullptr;
    const std::string code = article.GetString(1);
    const bool gep = ChercherDisciplineGEPParNom(PremiersCaracteres(code, 5));
    const uint32_t disciplineGEP = gep ? NumeroCourantSTS(TableDisciplineGEP) : 0;
    if (gep)
        ModifierLibelleDisciplineGEP(PremiersCaracteres(article.GetString(3), 10));
    // The nameless discipline means that none was found. A discipline created here gets its label
    // and its GEP link; one that already exists is used as it stands.
    uint32_t discipline = DisciplineSansNom();
    if (CreerDiscipline(PremiersCaracteres(code, 8))) {
        discipline = NumeroCourantSTS(TableDiscipline);
        ModifierLibelleDiscipline(PremiersCaracteres(article.GetString(3), 15));
        if (disciplineGEP != 0)
            ModifierDisciplineGEPDiscipline(disciplineGEP);
    } else if (ChercherDisciplineParNom(PremiersCaracteres(code, 8))) {
        discipline = NumeroCourantSTS(TableDiscipline);
    }
    // Expects the match set by MettreAJourProfesseurSTS, a base teacher. An individual that was
    // not matched leaves the discipline in the base but changes no teacher.
    uint32_t professeur = 0;
    if (!article.Correspondance(AR_INDIVIDU, int32_t(article.GetCardinal(0)), professeur) ||
        !ChercherInfosProfesseurDeProfesseur(professeur))
        return nullptr;
    bool change = false;
    // A discipline is filled in where the teacher still has the nameless one; a choice already
    // made in the base is not replaced. The information record below follows the same rule on its
    // own.
    if (cadre::Chercher(TableProfesseur, professeur) &&
        cadre::Article<TProfesseur>(TableProfesseur)->Discipline == DisciplineSansNom() &&
        discipline != DisciplineSansNom() && ModifierDisciplineProfesseurCourant(discipline))
        change = true;
    if (ChercherInfosProfesseurDeProfesseur(professeur) &&
        cadre::Article<TInfosProfesseur>(TableInfosProfesseur)->Discipline == DisciplineSansNom() &&
        discipline != DisciplineSansNom() && ModifierDisciplineInfosProfesseur(discipline))
        change = true;
    if (change && article.Echange != nullptr)
        if (const TArticleSTSWeb* individu = ArticleDuGenre(article, AR_INDIVIDU, article.GetCardinal(0)))
            article.Echange->AjouterProfesseurModifie(uint32_t(individu->GetInteger(1)));
    return nullptr;
}

// ---- Divisions, groups and memberships ------------------------------------------------------------------

// What a division and a group take alike from their article: the head count (its fields 2 and 3), the
// establishment and the contract its field `champContrat` names, when it names one.
template <class T>
void RemplirStructureSTS(T& s, TArticleSTSWeb& article, int32_t champContrat)
{
    // The head count is unsigned in the file and signed in the record: 3000000000 is capped at
    // 2147483647 instead of turning negative.
    s.Effectif = int32_t(std::min<uint32_t>(EffectifStructureSTS(article.GetCardinal(2), article.GetCardinal(3)),
                                            uint32_t(std::numeric_limits<int32_t>::max())));
    s.Etablissement = EtablissementDeLEchangeSTS(article);
    // Without a matched contract the field keeps the value given by the initialisation.
    if (uint32_t contrat = 0; article.Correspondance(AR_CONTRAT, int32_t(article.GetCardinal(champContrat)), contrat))
        s.Contrat = contrat;
}

// A division or a group made a GEP record: its name (16 characters), what both take from their article, then
// what the kind adds (`completer`), the record added and kept as the article's match.
template <class T, class Completer>
TErreurStatut* IntegrerStructureGEPSTS(TArticleSTSWeb& article, const cadre::Table& table, void (*initialiser)(),
                                       bool (*ajouter)(), int32_t champContrat, Completer completer)
{
    // The order is fixed: the initialisation prepares the current record, the pointer is taken on
    // it, the fields are filled and `completer` has the last word before the addition.
    initialiser();
    T* s = cadre::Article<T>(table);
    if (s == nullptr)
        return article.ErreurTransfert();
    cadre::PoserTexte(s, offsetof(T, Nom), sizeof s->Nom, PremiersCaracteres(article.GetString(0), 16));
    RemplirStructureSTS(*s, article, champContrat);
    completer(*s);
    // A refused addition returns before any correspondence is kept, so later articles that refer
    // to this one will not find it.
    if (!ajouter())
        return article.ErreurTransfert();
    GarderCorrespondance(article, NumeroCourantSTS(table));
    return nullptr;
}

// Partie at 0 marks a whole division, as opposed to the parts that IntegrerDivisionAppartenance
// makes. The contract is in field 4 here, in field 5 for a group.
TErreurStatut* IntegrerDivision(TArticleSTSWeb& article)
{
    return IntegrerStructureGEPSTS<TDivisionGEP>(article, TableDivisionGEP, InitialiserDivisionGEPCourante,
                                                 AjouterDivisionGEPCourante, 4, [](TDivisionGEP& d) { d.Partie = 0; });
}

TErreurStatut* IntegrerGroupe(TArticleSTSWeb& article)
{
    return IntegrerStructureGEPSTS<TGroupeGEP>(article, TableGroupeGEP, InitialiserGroupeGEPCourant,
                                               AjouterGroupeGEPCourant, 5, [](TGroupeGEP&) {});
}

// Makes the part of a division that belongs to a group, as a GEP division record of its own, then
// links it to both. The division and the group must already be integrated.
TErreurStatut* IntegrerDivisionAppartenance(TArticleSTSWeb& article)
{
    uint32_t groupe = 0, division = 0;
    const TArticleSTSWeb* articleGroupe = ArticleDuGenre(article, AR_GROUPE, article.GetCardinal(1));
    const TArticleSTSWeb* articleDivision = ArticleDuGenre(article, AR_DIVISION, article.GetCardinal(0));
    // The search for the division comes last in the chain, so that its record is the current one
    // when the part is built from it.
    if (articleGroupe == nullptr || articleDivision == nullptr ||
        !article.Correspondance(AR_GROUPE, int32_t(article.GetCardinal(1)), groupe) ||
        !article.Correspondance(AR_DIVISION, int32_t(article.GetCardinal(0)), division) ||
        !cadre::Chercher(TableDivisionGEP, division))
        return article.ErreurTransfert();
    // Division "601" and group "LATIN GROUPE 1" give "601 LATIN GROUPE 1", cut to the 16
    // characters "601 LATIN GROUPE".
    const std::string nom = PremiersCaracteres(articleDivision->GetString(0) + " " + articleGroupe->GetString(0), 16);
    TDivisionGEP* d = cadre::Article<TDivisionGEP>(TableDivisionGEP);
    if (d == nullptr)
        return article.ErreurTransfert();
    // The division's record is the model of its part.
    d->Partie = 1;
    cadre::PoserTexte(d, offsetof(TDivisionGEP, Nom), sizeof d->Nom, nom);
    d->Effectif = int32_t(std::min<uint32_t>(EffectifStructureSTS(article.GetCardinal(2), article.GetCardinal(3)),
                                             uint32_t(std::numeric_limits<int32_t>::max())));
    // A refused part may already exist under that name: it is then searched for and becomes
    // current, and its number serves for the links.
    if (!AjouterDivisionGEPCourante() && !ChercherDivisionGEP(EtablissementDeLEchangeSTS(article), true, nom))
        return article.ErreurTransfert();
    const uint32_t partie = NumeroCourantSTS(TableDivisionGEP);
    // The division's link may be refused without consequence; a refusal of the group's link, on
    // the next line, fails the article.
    CreerRelationGroupeDivisionGEP(false, division, partie);
    if (!CreerRelationGroupeDivisionGEP(true, groupe, partie))
        return article.ErreurTransfert();
    return nullptr;
}

// Links a division to a MEF and adds its head count to that of the MEF. An article whose field 2
// is true is passed over without error.
TErreurStatut* IntegrerMEFAppartenance(TArticleSTSWeb& article)
{
    if (article.GetBooleen(2))
        return nullptr;
    uint32_t mef = 0, division = 0;
    if (!article.Correspondance(AR_MEF, int32_t(article.GetCardinal(0)), mef) ||
        !article.Correspondance(AR_DIVISION, int32_t(article.GetCardinal(1)), division) ||
        !AjouterRelationDivisionMEFGEP(division, mef))
        return article.ErreurTransfert();
    const uint32_t effectif = EffectifStructureSTS(article.GetCardinal(3), article.GetCardinal(4));
    // The MEF's count grows with each division linked: 24 then 26 give 50. It is touched after the
    // relation has been accepted, so a refused membership adds nothing.
    if (effectif != 0 && XiLireArticle(cadre::Handle(TableMEFGEP), mef))
        if (const TMEFGEP* m = cadre::Article<TMEFGEP>(TableMEFGEP))
            ModifierEffectifMEFGEP(AjouterSature(m->Effectif, effectif));
    return nullptr;
}

// ---- Services ------------------------------------------------------------------------------------------

std::vector<int32_t> EnseignantsDuService(TArticleSTSWeb& service, bool& table)
{
    // `table` tells a closed teachers' table from a service without teachers: both give an empty
    // list, but IntegrerService writes nothing in the first case and a record without teacher in
    // the second.
    std::vector<int32_t> enseignants;
    TTableImportExport* t = service.TableDuGenre(AR_ENSEIGNANT);
    table = t != nullptr;
    if (t != nullptr)
        t->ListerFils(service, enseignants);
    return enseignants;
}

// Writes one GEP service per teacher of the article, or a single one with teacher 0 when it has
// none. Subject, structure and modality must already have their correspondences.
TErreurStatut* IntegrerService(TArticleSTSWeb& article)
{
    const bool groupe = article.GetBooleen(3);
    uint32_t matiere = 0, structure = 0, modalite = 0;
    // Field 3 decides which table the number in field 2 refers to, the groups or the divisions.
    if (!article.Correspondance(AR_MATIERE, int32_t(article.GetCardinal(0)), matiere) ||
        !article.Correspondance(groupe ? AR_GROUPE : AR_DIVISION, int32_t(article.GetCardinal(2)), structure) ||
        !article.Correspondance(AR_MOD_COURS, int32_t(article.GetCardinal(1)), modalite))
        return article.ErreurTransfert();
    InitialiserServiceGEP();
    TServiceGEP* s = cadre::Article<TServiceGEP>(TableServiceGEP);
    if (s == nullptr)
        return article.ErreurTransfert();
    s->TypeGroupe = groupe ? 1 : 0;
    s->MatiereGEP = matiere;
    s->GroupeOuDivision = structure;
    s->ModaliteGEP = modalite;
    s->DureeEnseignee = s->DureeEnseignementGroupe = DureeGEPSTS(article.GetDuree(4).Valeur);
    s->Etablissement = EtablissementDeLEchangeSTS(article);
    // A copy is kept because each addition works on the table's current record: every service
    // starts from this model instead of from what the previous addition left.
    const TServiceGEP modele = *s;
    bool table = false;
    const std::vector<int32_t> enseignants = EnseignantsDuService(article, table);
    if (!table)
        return nullptr;
    // Restores the model, then sets what is proper to one teacher: a code from the driver's
    // sequence, the teacher and the teacher's own duration. The group's duration remains that of
    // the service.
    const auto ajouter = [&](uint32_t professeurGEP, int32_t duree) {
        TServiceGEP* travail = cadre::Article<TServiceGEP>(TableServiceGEP);
        *travail = modele;
        std::string code;
        if (article.Echange != nullptr)
            article.Echange->CodeSuivant(code);
        cadre::PoserTexte(travail, offsetof(TServiceGEP, Matricule), sizeof travail->Matricule, code);
        travail->ProfesseurGEP = professeurGEP;
        travail->DureeEnseignee = duree;
        if (!AjouterServiceGEP())
            return false;
        GarderCorrespondance(article, NumeroCourantSTS(TableServiceGEP));
        return true;
    };
    // With no teacher listed, one record carries the service's whole duration.
    if (enseignants.empty())
        return ajouter(0, modele.DureeEnseignee) ? nullptr : article.ErreurTransfert();
    TTableImportExport* tableEnseignants = article.TableDuGenre(AR_ENSEIGNANT);
    for (const int32_t n : enseignants) {
        auto* enseignant = dynamic_cast<TArticleSTSWeb*>(tableEnseignants->Article(n));
        if (enseignant == nullptr)
            return article.ErreurTransfert();
        const uint32_t individu = enseignant->GetCardinal(2);
        if (individu == AucunIndividu || individu == 0) {
            // The duration is held in days and shown in hours: 0.125 gives 3. The teacher is left
            // out with a warning and the next ones are still integrated.
            const std::string texte =
                Format("L'individu réalisant le service n'est pas dans la liste des individus (DUREE=%f)",
                       {enseignant->GetDuree(3).Valeur * 24});
            if (article.Echange != nullptr) {
                const TErreurStatut avertissement(texte, StatutSTS::AvertissementAffiche);
                article.Echange->RapporterErreur(&avertissement);
            }
            continue;
        }
        uint32_t professeurGEP = 0;
        // Ends the service at the first teacher who cannot be matched or added; the records
        // already added for the previous ones stay.
        if (!article.Correspondance(AR_INDIVIDU, int32_t(individu), professeurGEP) ||
            !ajouter(professeurGEP, DureeGEPSTS(enseignant->GetDuree(3).Valeur)))
            return article.ErreurTransfert();
    }
    return nullptr;
}

// ---- Courses of the services ---------------------------------------------------------------------------

// What the course generation of one service shares between its steps.
struct TGenerationService {
    TArticleSTSWeb& Service;
    // A subject of the base, not the GEP one; 0 when not found, which makes CreerCoursDuService
    // refuse.
    uint32_t Matiere = 0;
    uint32_t Modalite = 0;
    // The GEP service the courses are linked to; 0 leaves them without that link.
    uint32_t ServiceGEP = 0;
    // The weeks given to the courses and to each resource put on them.
    TypeDomaineHebdomadaire Semaines{};
    uint32_t Calendrier = 0;
};

// The duration is in places, half the figure that DureeGEPSTS gives. A missing subject or default
// weighting refuses the course before anything is created.
bool CreerCoursDuService(TGenerationService& g, uint32_t duree)
{
    const uint32_t ponderation = PonderationParDefaut();
    if (g.Matiere == 0 || ponderation == 0)
        return false;
    return CreerCoursImporte(g.Matiere, ponderation, duree, g.Calendrier, g.Semaines, [&](TCours& c) {
               c.Modalite = g.Modalite;
               c.ModaliteDElection = 0;
           }) != 0;
}

// Puts the service's pupils on the course. `ressources` grows with each success, even when the
// function ends in failure: GenererCours uses it to tell an empty course from a partly filled one.
bool AjouterClassesAuCours(TGenerationService& g, uint32_t cours, uint32_t& ressources)
{
    const uint32_t structure = g.Service.GetCardinal(2);
    if (structure == 0)
        return false;
    const bool groupe = g.Service.GetBooleen(3);
    uint32_t structureGEP = 0;
    if (!g.Service.Correspondance(groupe ? AR_GROUPE : AR_DIVISION, int32_t(structure), structureGEP))
        return false;
    // A group built in the base stands for its parts; otherwise its divisions' whole classes.
    if (groupe && groupes::ChercherGroupeDeGroupeGEP(structureGEP)) {
        if (!AjouterRessourceAuCours(cours, NumeroCourantSTS(groupes::TableGroupe), GenreRessource::Groupe, g.Semaines))
            return false;
        ++ressources;
        return true;
    }
    // A division stands alone in the list; a group without a base group is replaced by its whole
    // divisions. An empty list fails, as the course would have no pupils.
    const std::vector<uint32_t> divisions =
        groupe ? DivisionsGEPEntieresDeGroupeGEP(structureGEP) : std::vector<uint32_t>{structureGEP};
    if (divisions.empty())
        return false;
    for (const uint32_t d : divisions) {
        // Stops at the first division without a class in the base; the classes already added stay
        // on the course and are counted.
        if (!ChercherClasseDeDivisionGEP(d))
            return false;
        if (!AjouterRessourceAuCours(cours, NumeroCourantSTS(TableClasse), GenreRessource::Classe, g.Semaines))
            return false;
        ++ressources;
    }
    return true;
}

bool AjouterEnseignantAuCours(TGenerationService& g, uint32_t cours, int32_t enseignant, bool premier, bool matiere,
                              uint32_t& ressources)
{
    TTableImportExport* table = g.Service.TableDuGenre(AR_ENSEIGNANT);
    auto* article = table != nullptr ? dynamic_cast<TArticleSTSWeb*>(table->Article(enseignant)) : nullptr;
    uint32_t professeurGEP = 0;
    if (article == nullptr ||
        !g.Service.Correspondance(AR_INDIVIDU, int32_t(article->GetCardinal(2)), professeurGEP))
        return false;
    // A GEP teacher not tied to the base is replaced by the nameless teacher, so the course is
    // still created with a teacher's place to fill.
    const uint32_t professeur = ChercherRelationDuProfesseurGEP(professeurGEP) ? ProfesseurDuProfesseurGEP(professeurGEP)
                                                                              : ProfesseurSansNom();
    if (!AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, g.Semaines))
        return false;
    ++ressources;
    // Read straight after the addition, while the relation just made is the current one. With
    // `matiere` it carries the service's own subject.
    const uint32_t relation = RelationCourante();
    if (matiere)
        ModifierMatiereRelation(relation, g.Matiere);
    if (premier && g.Service.GetBooleen(3)) {
        // The group's name on the relation only where the course took whole classes.
        uint32_t groupeGEP = 0;
        if (g.Service.Correspondance(AR_GROUPE, int32_t(g.Service.GetCardinal(2)), groupeGEP) &&
            NombreDivisionsGEPDeGroupeGEP(groupeGEP) != 0 && !groupes::ChercherGroupeDeGroupeGEP(groupeGEP))
            ModifierNomGroupeRelation(relation, PremiersCaracteres(NomGroupeGEP(groupeGEP), 16));
    }
    return true;
}

TErreurStatut* ErreurCreationCours(const TArticleSTSWeb& service)
{
    return new TErreurStatut(Format("Erreur lors de la création des cours à partir du service STSWEB n°%d",
                                    {int64_t{service.Numero()}}),
                             StatutSTS::Avertissement);
}

// The courses of one service; `crees` receives their numbers when given.
TErreurStatut* GenererCours(TArticleSTSWeb& service, const std::vector<int32_t>& tous, std::vector<uint32_t>* crees,
                            bool ajouterMatieres)
{
    // A teacher without ID was told and left out on integration: it makes no series of its own either (a course of
    // its hours would stay without teacher).
    std::vector<int32_t> enseignants;
    // A closed teachers' table leaves this list empty, and the service is then handled as one
    // without teacher.
    if (TTableImportExport* t = service.TableDuGenre(AR_ENSEIGNANT))
        for (const int32_t n : tous)
            if (const auto* e = dynamic_cast<TArticleSTSWeb*>(t->Article(n));
                e != nullptr && e->GetCardinal(2) != AucunIndividu && e->GetCardinal(2) != 0)
                enseignants.push_back(n);
    TGenerationService g{service};
    service.Correspondance(AR_SERVICE, service.Numero(), g.ServiceGEP);
    // A correspondence without record counts as none: the courses are made but not linked to a GEP
    // service.
    if (g.ServiceGEP == uint32_t(PositionAucune))
        g.ServiceGEP = 0;
    const bool coEnseignement = service.GetBooleen(5);
    // Co-teaching makes one series shared by the teachers. Otherwise three teachers make three
    // series, and a service without teacher still makes one.
    const size_t series = coEnseignement ? 1 : std::max<size_t>(enseignants.size(), 1);
    uint32_t matiereGEP = 0, modaliteGEP = 0;
    // Without a match for the subject or the modality the service makes no course and gives no
    // error.
    if (!service.Correspondance(AR_MATIERE, int32_t(service.GetCardinal(0)), matiereGEP) ||
        !service.Correspondance(AR_MOD_COURS, int32_t(service.GetCardinal(1)), modaliteGEP))
        return nullptr;
    g.Matiere = MatiereDeMatiereGEP(matiereGEP);
    if (g.Matiere == 0 || !ChercherModaliteDeModaliteGEP(modaliteGEP))
        return nullptr;
    g.Modalite = NumeroCourantSTS(TableModalite);
    g.Calendrier = CalendrierDuRang(1);
    // The weeks are those of the first calendar within the year, or the whole year when there is
    // none.
    g.Semaines = g.Calendrier != 0 ? DomaineSemainesCalendrier(InfosBase().SemainesAnnee, g.Calendrier)
                                   : InfosBase().SemainesAnnee;
    // At least 1: a longest course of 0 places would leave `reste` unchanged and the loop below
    // would not end.
    const uint32_t longueurMax = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    TTableImportExport* tableEnseignants = service.TableDuGenre(AR_ENSEIGNANT);
    std::unique_ptr<TErreurStatut> erreur;
    uint32_t dernier = 0;
    for (size_t serie = 0; serie < series; ++serie) {
        // Once a series has failed, the following ones create nothing and the error is what the
        // function returns.
        if (erreur != nullptr) {
            erreur.reset(ErreurCreationCours(service));
            continue;
        }
        // The service's duration counts for co-teaching or when there is no teacher; otherwise
        // each series takes its own teacher's duration, which may be shorter.
        int64_t reste = DureeGEPSTS(service.GetDuree(4).Valeur);
        if (!coEnseignement && !enseignants.empty()) {
            auto* e = tableEnseignants != nullptr ? dynamic_cast<TArticleSTSWeb*>(tableEnseignants->Article(enseignants[serie]))
                                                  : nullptr;
            reste = e != nullptr ? DureeGEPSTS(e->GetDuree(3).Valeur) : 0;
        }
        bool echec = false;
        // `reste` counts two units per place. With 20 units and days of 8 places, the first course
        // takes 8 places and leaves 4 units, the second takes 2 places and leaves 0.
        while (reste > 1 && !echec) {
            const uint32_t duree = std::min<uint32_t>(uint32_t(reste / 2), longueurMax);
            reste -= int64_t{duree} * 2;
            if (!CreerCoursDuService(g, duree)) {
                echec = true;
                break;
            }
            // Kept at once: the additions of resources move the current records, and the course is
            // searched again by this number afterwards.
            const uint32_t cours = CoursCourant();
            uint32_t ressources = 0;
            echec = !AjouterClassesAuCours(g, cours, ressources);
            if (!echec) {
                if (coEnseignement) {
                    for (size_t i = 0; i < enseignants.size() && !echec; ++i)
                        echec = !AjouterEnseignantAuCours(g, cours, enseignants[i], i == 0, ajouterMatieres, ressources);
                } else if (!enseignants.empty()) {
                    echec = !AjouterEnseignantAuCours(g, cours, enseignants[serie], true, false, ressources);
                }
            }
            // Makes the course current again before it is removed or linked.
            ChercherCours(cours);
            // A course that received nothing is removed. One that received part of its resources
            // is kept and extracted, even though the series then ends with an error.
            if (ressources == 0) {
                SupprimerCours(cours);
                continue;
            }
            if (crees != nullptr)
                crees->push_back(cours);
            dernier = cours;
            if (g.ServiceGEP != 0)
                CreerRelationCoursServiceGEP(cours, g.ServiceGEP);
            ChercherCours(cours);
            ExtraireCoursCourant(true);
        }
        if (echec)
            erreur.reset(ErreurCreationCours(service));
        else if (coEnseignement && dernier != 0 && ChercherCours(dernier)) {
            uint8_t raisons = 0;
            if (PreparerCoEnseignement(TableCoursCourante()->DomainePotentiel, raisons))
                FixerCoEnseignementCoursCourant(true);
        }
    }
    return erreur.release();
}

// The service stands alone: the list of courses is not asked for and co-teachers' relations carry
// the subject.
TErreurStatut* GenererCoursDuServiceSTS(TArticleSTSWeb& service, const std::vector<int32_t>& enseignants)
{
    return GenererCours(service, enseignants, nullptr, true);
}

// The first service creates the courses; the others create none but add their first teacher to
// them. The courses then take the common co-teaching subject.
TErreurStatut* GenererCoursCoEnseignementSTS(TArticleSTSWeb& premier, const std::vector<int32_t>& services)
{
    auto* table = dynamic_cast<TTableImportExport*>(premier.Table());
    if (table == nullptr || services.empty())
        return nullptr;
    std::vector<uint32_t> crees;
    for (size_t i = 0; i < services.size(); ++i) {
        auto* service = dynamic_cast<TArticleSTSWeb*>(table->Article(services[i]));
        if (service == nullptr)
            continue;
        // The articles come straight from the table; they need the driver before their
        // correspondences and tables are used.
        service->Echange = premier.Echange;
        bool ouverte = false;
        const std::vector<int32_t> enseignants = EnseignantsDuService(*service, ouverte);
        if (i == 0) {
            // With several services the subject goes on the teachers' relations, since the
            // courses' own subject is replaced at the end. An error here ends the function before
            // another service is joined.
            if (TErreurStatut* e = GenererCours(*service, enseignants, &crees, services.size() > 1))
                return e;
            continue;
        }
        if (enseignants.empty())
            continue;
        // Modality and GEP service stay at 0: AjouterEnseignantAuCours reads just the service, the
        // subject and the weeks.
        TGenerationService g{*service};
        uint32_t matiereGEP = 0;
        if (service->Correspondance(AR_MATIERE, int32_t(service->GetCardinal(0)), matiereGEP))
            g.Matiere = MatiereDeMatiereGEP(matiereGEP);
        g.Calendrier = CalendrierDuRang(1);
        g.Semaines = g.Calendrier != 0 ? DomaineSemainesCalendrier(InfosBase().SemainesAnnee, g.Calendrier)
                                       : InfosBase().SemainesAnnee;
        for (const uint32_t cours : crees) {
            uint32_t ressources = 0;
            // Teacher and subject are those of the joined service, and the teacher is not marked
            // as first, so no group name is put on the relation.
            if (!ChercherCours(cours) || !AjouterEnseignantAuCours(g, cours, enseignants.front(), false, true, ressources))
                return new TErreurStatut(
                    Format("Erreur lors de l'ajout dans un service de co-enseignement du service STSWEB n°%d",
                           {int64_t{service->Numero()}}),
                    StatutSTS::Avertissement);
        }
    }
    if (services.size() > 1) {
        const uint32_t matiere = MatiereCoEnseignementSTS();
        // Done after the teachers, whose relations keep their own subjects. When the common
        // subject can be neither made nor found, the courses keep the first service's.
        if (matiere != 0)
            for (const uint32_t cours : crees)
                FixerMatiereCours(cours, matiere);
    }
    return nullptr;
}

// ---- Export ---------------------------------------------------------------------------------------------

// An individual goes into the export file when it is establishment staff of no function or of a teaching one, and
// (when the tables are open) has an ARE, else an indemnity.
bool IndividuAExporter(TArticleSTSWeb& individu, TErreurStatut*& erreur)
{
    // Cleared first, so that on false the caller can tell a failed conversion of the function from
    // an individual that simply stays out.
    erreur = nullptr;
    if (MajusculesAscii(individu.GetString(0)) != "EPP")
        return false;
    const uint32_t fonction = individu.GetCardinal(9);
    if (fonction != 0) {
        std::string code;
        TConversionImportExport::NumeroEnCle(fonction, AR_FONCTION, code, erreur, individu.Echange);
        if (erreur != nullptr || !FonctionEnseignante(MajusculesAscii(code)))
            return false;
    }
    // Looks through the kind's index for records whose key is the individual's number; a closed
    // table gives no child.
    const auto aUnFils = [&](TGenreArticle genre) {
        TTableImportExport* table = individu.TableDuGenre(genre);
        std::vector<int32_t> fils;
        if (table != nullptr)
            ListerParCle(*table, TArticleSTSWeb::NumeroIndex(genre), 0, uint32_t(individu.Numero()), fils);
        return !fils.empty();
    };
    // Without the ARE table there is nothing to judge by and the individual is exported. With it
    // open, an individual without ARE needs an indemnity, and a closed indemnity table then keeps
    // it out.
    if (individu.TableDuGenre(AR_ARE) == nullptr)
        return true;
    if (aUnFils(AR_ARE))
        return true;
    return individu.TableDuGenre(AR_INDEMNITE) != nullptr && aUnFils(AR_INDEMNITE);
}

// A local teacher goes in without a test. One of type "EPP" goes in when the individual is not
// found or has no function; a function that is given must lead to a teaching code.
bool EnseignantAExporter(TArticleSTSWeb& enseignant, TErreurStatut*& erreur)
{
    erreur = nullptr;
    const std::string type = MajusculesAscii(enseignant.GetString(1));
    if (type == "LOCAL")
        return true;
    if (type != "EPP")
        return false;
    const TArticleSTSWeb* individu = ArticleDuGenre(enseignant, AR_INDIVIDU, enseignant.GetCardinal(2));
    if (individu == nullptr || individu->GetCardinal(9) == 0)
        return true;
    std::string code;
    return CodeFonction(enseignant, individu->GetCardinal(9), code) && FonctionEnseignante(code);
}

// Just individuals and teachers are filtered; records of the other kinds go into the file as they
// are.
bool EstAExporterSTS(TArticleSTSWeb& article, TErreurStatut*& erreur)
{
    erreur = nullptr;
    switch (article.Genre()) {
    case AR_INDIVIDU:
        return IndividuAExporter(article, erreur);
    case AR_ENSEIGNANT:
        return EnseignantAExporter(article, erreur);
    default:
        return true;
    }
}

// ---- The base's groups and parts --------------------------------------------------------------------

std::string NomDivisionGEPDe(uint32_t division)
{
    // Reading the name makes that division the table's current record; a number that cannot be
    // read gives an empty name.
    if (!XiLireArticle(cadre::Handle(TableDivisionGEP), division))
        return {};
    const TDivisionGEP* d = cadre::Article<TDivisionGEP>(TableDivisionGEP);
    return cadre::LireTexte(d, uint16_t(offsetof(TDivisionGEP, Nom)), uint16_t(sizeof d->Nom));
}

// Gives 0 for a record that cannot be read, and moves the table's current record as well.
int32_t EffectifDivisionGEP(uint32_t division)
{
    return XiLireArticle(cadre::Handle(TableDivisionGEP), division)
               ? cadre::Article<TDivisionGEP>(TableDivisionGEP)->Effectif
               : 0;
}

// The part of a class for one GEP part of a division: in a partition of its own named by the group; 0 when refused.
uint32_t CreerPartieSTS(uint32_t classe, uint32_t partieGEP, const std::string& nomGroupe)
{
    // The result is not tested, as the partition may already exist. What counts is that the
    // current partition belongs to this class, which the next test checks.
    CreerPartitionNommee(nomGroupe, classe, GenreGeneration::Manuelle);
    const uint32_t partition = NumeroCourantSTS(TablePartition);
    if (partition == 0 || ClasseDePartition(partition) != classe)
        return 0;
    const std::string nom = NomDivisionGEPDe(partieGEP);
    const int32_t effectif = EffectifDivisionGEP(partieGEP);
    if (nom.empty() || !CreerPartieDeClasse(nom, classe, partition, false))
        return 0;
    const uint32_t partie = NumeroCourantSTS(TablePartieDeClasse);
    ModifierDivisionGEPPartieDeClasseCourante(partieGEP);
    // The part is made current again before its head count is written, as the GEP link has been
    // set in between.
    if (cadre::Chercher(TablePartieDeClasse, partie))
        ModifierEffectifPartieDeClasseCourante(effectif);
    return partie;
}

// Builds the base group of a GEP group with its head count, then adds a whole class or a part of a
// class for each GEP division it is made of.
void CreerGroupeSTS(TImportExport& echange, uint32_t groupeGEP)
{
    const std::string nom = PremiersCaracteres(NomGroupeGEP(groupeGEP), 16);
    // A group already built for this GEP group is left untouched, so a second call makes no
    // duplicate.
    if (nom.empty() || groupes::ChercherGroupeDeGroupeGEP(groupeGEP))
        return;
    // A base group of the same name is not reused: the refusal becomes a warning and the GEP group
    // stays without base group.
    if (!groupes::CreerGroupe(nom)) {
        echange.Avertissements.push_back(
            Format("Le groupe « %s » n'a pas été créé : un groupe de ce nom existe déjà dans la base.",
                   {nom}));
        return;
    }
    const uint32_t groupe = NumeroCourantSTS(groupes::TableGroupe);
    groupes::ModifierGroupeGEPGroupeCourant(groupeGEP);
    if (XiLireArticle(cadre::Handle(TableGroupeGEP), groupeGEP)) {
        const int32_t effectif = cadre::Article<TGroupeGEP>(TableGroupeGEP)->Effectif;
        if (cadre::Chercher(groupes::TableGroupe, groupe))
            groupes::ModifierEffectifGroupeCourant(effectif);
    }
    std::vector<uint32_t> partiesGEP;
    // The numbers are gathered before the work starts, because the loop below reads other GEP
    // divisions and would move the record this walk stands on.
    PourChaqueDivisionGEPDeGroupeGEP(groupeGEP, [&] {
        partiesGEP.push_back(NumeroCourantSTS(TableDivisionGEP));
        return false;
    });
    for (const uint32_t partieGEP : partiesGEP) {
        // A whole division stands for itself; a part leads to the division it was cut from, whose
        // class is then searched for.
        const uint32_t division = PartieDivisionGEP(partieGEP) ? DivisionGEPEntiereDe(partieGEP) : partieGEP;
        uint32_t composante = 0;
        uint8_t genre = GenreRessource::Partie;
        if (division != 0 && ChercherClasseDeDivisionGEP(division)) {
            const uint32_t classe = NumeroCourantSTS(TableClasse);
            // A division taken whole gives the class itself as component. A part such as "601
            // LATIN GROUPE" gives a new part of class 601, in a partition bearing the group's
            // name.
            if (division == partieGEP) {
                composante = classe;
                genre = GenreRessource::Classe;
            } else {
                composante = CreerPartieSTS(classe, partieGEP, nom);
            }
        }
        // A component that cannot be found or made costs a warning; the group is kept with the
        // others.
        if (composante == 0) {
            echange.Avertissements.push_back(
                Format("La partie « %s » du groupe « %s » n'a pas été créée : sa classe "
                       "n'est pas dans la base.",
                       {NomDivisionGEPDe(partieGEP), nom}));
            continue;
        }
        // The group current: each component brings its contract up to date.
        if (cadre::Chercher(groupes::TableGroupe, groupe))
            CreerRelationGroupeComposante(groupe, composante, genre);
    }
    ExtraireRessource(GenreRessource::Groupe, groupe, true);
}

} // namespace
} // namespace ressources_sts

using namespace ressources_sts;

// Decides which individuals are integrated: the local ones, marked by `local`, and those of type
// "EPP" with no function or a teaching one. A function number that leads to no article keeps the
// individual out.
bool IndividuRetenuSTS(TArticleSTSWeb& individu, bool& local)
{
    local = false;
    const std::string type = MajusculesAscii(individu.GetString(0));
    if (type == "LOCAL") {
        local = true;
        return true;
    }
    if (type != "EPP")
        return false;
    const uint32_t fonction = individu.GetCardinal(9);
    if (fonction == 0)
        return true;
    std::string code;
    return CodeFonction(individu, fonction, code) && FonctionEnseignante(code);
}

// The calculated count wins when present and not zero, otherwise the planned one: planned 25 and
// calculated 27 give 27, planned 25 and calculated 0 give 25, neither present gives 0.
uint32_t EffectifStructureSTS(uint32_t prevu, uint32_t calcule)
{
    if (EffectifPresent(calcule) && calcule != 0)
        return calcule;
    return EffectifPresent(prevu) ? prevu : 0;
}

// Converts days into GEP units, two per place. With places of one hour, 0.125 day is 3 places and
// gives 6. The result is even, so GenererCours can halve it without remainder.
int32_t DureeGEPSTS(double jours)
{
    const double pas = InfosBase().DureePlace;
    // A value that is not a finite positive number, or a base without place length, gives 0, from
    // which no course is made.
    if (!std::isfinite(jours) || !(jours > 0) || !(pas > 0))
        return 0;
    // Beyond a week of hours the value is a mistake of the file: kept within the field.
    const double nombre = std::round(std::min(jours, 7.0) / pas);
    return int32_t(nombre) * 2;
}

// Creates the common subject or, when that is refused, finds the existing one; 0 when neither
// works. An existing subject keeps its state in the list.
uint32_t MatiereCoEnseignementSTS()
{
    if (CreerMatiere("COENS", "CoEnseignement")) {
        // Made after the construction's subjects: shown in the list as they are.
        const uint32_t matiere = NumeroCourantSTS(TableMatiere);
        FixerExtractionMatiere(matiere, true);
        return matiere;
    }
    if (ChercherMatiereParLibelleEtCode("CoEnseignement", "COENS"))
        return NumeroCourantSTS(TableMatiere);
    return 0;
}

// Gives 0 when the table is not open. The number is that of the last record read, found or added,
// so it must be taken before the next operation on the table.
uint32_t NumeroCourantSTS(const cadre::Table& table)
{
    void* h = cadre::Handle(table);
    return h != nullptr ? XiNumeroCourant(h) : 0;
}

// Each relation is read again by its number. The reference handed to the routine is to the table's
// current record: it must be copied if it is to outlast another read of this table.
void PourChaqueRelationGroupeComposanteSTS(const std::function<void(const TRelationGroupeComposante&)>& routine)
{
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationGroupeComposante, 0))
        if (XiLireArticle(cadre::Handle(TableRelationGroupeComposante), r))
            routine(*cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante));
}

uint32_t EtablissementDeLEchangeSTS(const TArticleSTSWeb& article)
{
    // An exchange without establishment works for the base's default one.
    const uint32_t e = article.Echange != nullptr ? article.Echange->Etablissement : 0;
    return e != 0 ? e : EtablissementParDefaut();
}

// The kinds of the individuals, structures and services.
constexpr TEtapeDuGenreSTS EtapesIntegrationRessources[] = {
    {AR_INDIVIDU, IntegrerIndividu},
    {AR_PROF_DISC, IntegrerDiscipline},
    {AR_DIVISION, IntegrerDivision},
    {AR_GROUPE, IntegrerGroupe},
    {AR_DIVISION_APPARTENANCE, IntegrerDivisionAppartenance},
    {AR_MEF_APPARTENANCE, IntegrerMEFAppartenance},
    {AR_SERVICE, IntegrerService},
};

// The kinds lean on each other's correspondences: individuals come before disciplines and
// services, divisions and groups before their memberships and the services.
TErreurStatut* IntegrerRessourceSTS(TArticleSTSWeb& article)
{
    return EtapeSelonGenreSTS(article, EtapesIntegrationRessources);
}

// Goes through the group articles, numbered from 1, and skips those the integration gave no match.
// The list is sorted once at the end instead of after each group.
void CreerGroupesEtPartiesSTS(TImportExport& echange)
{
    auto* table = echange.TableDuGenre(AR_GROUPE);
    if (table == nullptr)
        return;
    for (int32_t n = 1; n <= table->NombreArticles(); ++n)
        if (uint32_t groupeGEP = 0; table->Correspondance(n, groupeGEP))
            CreerGroupeSTS(echange, groupeGEP);
    TrierListeGroupes(0, true, false);
}

// Hands the article class these operations as one set; the integration itself goes through
// IntegrerRessourceSTS.
void InscrireRessourcesSTS()
{
    TArticleSTSWeb::TOperationsSTS operations;
    operations.MettreAJourProfesseur = MettreAJourProfesseurSTS;
    operations.MettreAJourDiscipline = MettreAJourDisciplineSTS;
    operations.GenererCoursDuService = GenererCoursDuServiceSTS;
    operations.GenererCoursCoEnseignement = GenererCoursCoEnseignementSTS;
    operations.EstAExporter = EstAExporterSTS;
    TArticleSTSWeb::FixerOperations(operations);
}

// Writes the AREs of one teacher under the individual's article. Problems are reported to the
// driver one by one and do not stop the others: the result is null in every case.
TErreurStatut* ExporterAREsSTS(TArticleSTSWeb& individu, uint32_t professeur)
{
    auto* ares = dynamic_cast<TTableImportExportARE*>(individu.TableDuGenre(AR_ARE));
    if (ares == nullptr)
        return nullptr;
    // The teacher's relations are copied out first, before the loop reads the AHE records they
    // refer to.
    std::vector<std::pair<uint32_t, double>> relations;
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationProfAHE, 0))
        if (XiLireArticle(cadre::Handle(TableRelationProfAHE), r))
            if (const TRelationProfAHE* rel = cadre::Article<TRelationProfAHE>(TableRelationProfAHE);
                rel != nullptr && rel->Professeur == professeur)
                relations.emplace_back(rel->AHE, rel->DureeAHE);
    for (const auto& [ahe, duree] : relations) {
        if (!cadre::Chercher(TableAHE, ahe))
            continue;
        const TAHE a = *cadre::Article<TAHE>(TableAHE);
        if (a.Genre != 0)
            continue;
        // An AHE without GEP origin or without code cannot be named in the file: it is signalled
        // to the driver and left out, as is a duration that is not positive.
        if (a.DepuisGEP == 0 || cadre::LireTexte(&a, offsetof(TAHE, Code), sizeof a.Code).empty()) {
            if (individu.Echange != nullptr)
                individu.Echange->SignalerAnomalie(5);
            continue;
        }
        if (!(duree > 0)) {
            if (individu.Echange != nullptr)
                individu.Echange->SignalerAnomalie(3);
            continue;
        }
        uint32_t type = 0;
        // The correspondence is looked up by the AHE's base number; a type without match is left
        // out without a signal.
        if (!individu.Correspondance(AR_TYPE_AHE, int32_t(ahe), type))
            continue;
        // The error is reported, then freed here with the pointer that holds it.
        std::unique_ptr<TErreurStatut> e(ares->Ajouter(uint32_t(individu.Numero()), type, duree));
        if (e != nullptr && individu.Echange != nullptr)
            individu.Echange->RapporterErreur(e.get());
    }
    return nullptr;
}

// Writes which divisions a group is made of, with their head counts. The components are gathered
// first, then added to the membership table.
TErreurStatut* ExporterAppartenancesSTS(TImportExport& echange, int32_t groupeArticle, uint32_t groupe)
{
    auto* appartenances = dynamic_cast<TTableImportExportDivisionAppartenance*>(echange.TableDuGenre(AR_DIVISION_APPARTENANCE));
    if (appartenances == nullptr)
        return nullptr;
    struct TComposante {
        uint32_t Classe;
        uint32_t Effectif;
    };
    std::vector<TComposante> composantes;
    PourChaqueRelationGroupeComposanteSTS([&](const TRelationGroupeComposante& rel) {
        if (rel.Groupe != groupe)
            return;
        if (rel.GenreComposante == GenreRessource::Classe && cadre::Chercher(TableClasse, rel.Composante)) {
            const int32_t effectif = cadre::Article<TClasse>(TableClasse)->Effectif;
            // A negative head count of a class is written as 0.
            composantes.push_back({rel.Composante, uint32_t(std::max(effectif, 0))});
        } else if (rel.GenreComposante == GenreRessource::Partie && cadre::Chercher(TablePartieDeClasse, rel.Composante)) {
            const TPartieDeClasse partie = *cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
            // A part's own count is used when positive, otherwise the one calculated from its
            // pupils' records. Either way the line goes to the class the part belongs to.
            const uint32_t effectif = partie.Effectif > 0 ? uint32_t(partie.Effectif)
                                                          : EffectifCalculeDe(GenreRessource::Partie, rel.Composante);
            composantes.push_back({partie.Classe, effectif});
        }
    });
    const uint32_t etablissement = echange.Etablissement != 0 ? echange.Etablissement : EtablissementParDefaut();
    TErreurStatut* derniere = nullptr;
    for (const TComposante& c : composantes) {
        uint32_t division = 0;
        // A class of another establishment, or one that was not exported as a division, gives no
        // line and no error.
        if (!cadre::Chercher(TableClasse, c.Classe) || cadre::Article<TClasse>(TableClasse)->Etablissement != etablissement ||
            !echange.Correspondance(AR_DIVISION, int32_t(c.Classe), division))
            continue;
        if (TErreurStatut* e = appartenances->Ajouter(uint32_t(groupeArticle), division, c.Effectif)) {
            // Each refusal is reported at once and the loop goes on. The caller receives the last
            // error and owns it; the earlier ones are freed here.
            echange.RapporterErreur(e);
            delete derniere;
            derniere = e;
        }
    }
    return derniere;
}
