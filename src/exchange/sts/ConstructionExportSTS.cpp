// The export builders of the STS-Web tables that read the timetable itself: the teachers, classes and groups of the
// courses exported, and the services made of those courses with their teachers (ENSEIGNANT) and placed courses
// (COURS).

#include "exchange/sts/TablesSTS.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/sts/ConversionImportExport.h"
#include "exchange/sts/DiagnosticsSTS.h"
#include "exchange/sts/RessourcesSTS.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/FrequencesCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace construction_export_sts {
namespace {

using S = TypeDomaineHebdomadaire;

// The exchange's own establishment number wins; 0 there means none was set, and the default
// establishment is taken instead.
uint32_t EtablissementDeLExport(const TImportExport& echange)
{
    return echange.Etablissement != 0 ? echange.Etablissement : EtablissementParDefaut();
}

// The current course belongs to the exchange's establishment (every course with one establishment).
bool CoursCourantDeLEtablissement(const TImportExport& echange)
{
    // With several establishments the answer depends on the current course, so the caller must
    // have read the course's record before calling.
    if (!echange.PlusieursEtablissements)
        return true;
    return CoursCourantDEtablissement(EtablissementDeLExport(echange));
}

// The courses an export takes, in index 0 order: teaching courses of the establishment that are not fathers.
std::vector<uint32_t> CoursAExporterSTS(const TImportExport& echange)
{
    // A null table handle gives an empty list, which the callers treat as nothing to export.
    std::vector<uint32_t> cours;
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return cours;
    // The loop moves the table's current course, so the position is guarded for the caller.
    XiPositionGuard garde(h);
    for (const uint32_t c : cadre::NumerosDansIndex(TableCours, 0)) {
        if (!XiLireArticle(h, c))
            continue;
        // These tests and the establishment test below both work on the record just read, so the
        // read has to come first.
        if (h->Parente == ParenteCours::Pere || h->StatutCours != StatutCours::Enseignement)
            continue;
        if (CoursCourantDeLEtablissement(echange))
            cours.push_back(c);
    }
    return cours;
}

// The resources of a genre that take part in the export (they have courses to export); for classes also the class
// of each part and the classes of each group of those courses.
std::set<uint32_t> RessourcesDesCoursSTS(const TImportExport& echange, TGenreRessource genre)
{
    // A set, because the same teacher, class or group usually comes back from many courses.
    std::set<uint32_t> ressources;
    const S annee = S::Toutes();
    // Gives 0 for a part that cannot be found; the 0 is taken out of the result at the end.
    const auto classeDePartie = [](uint32_t partie) {
        return cadre::Chercher(TablePartieDeClasse, partie) ? cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->Classe : 0u;
    };
    // The classes of each group, read once.
    std::map<uint32_t, std::vector<uint32_t>> classesDesGroupes;
    // Built only when classes are asked for. A part among a group's components counts as its
    // class, so a group made of part 12 of class 5 lists class 5.
    if (genre == TGenreRessource::Classe)
        PourChaqueRelationGroupeComposanteSTS([&](const TRelationGroupeComposante& rel) {
            if (rel.GenreComposante == GenreRessource::Classe)
                classesDesGroupes[rel.Groupe].push_back(rel.Composante);
            else if (rel.GenreComposante == GenreRessource::Partie)
                classesDesGroupes[rel.Groupe].push_back(classeDePartie(rel.Composante));
        });
    for (const uint32_t c : CoursAExporterSTS(echange)) {
        for (const uint32_t r : RessourcesDeGenreDuCours(c, uint8_t(genre), annee))
            ressources.insert(r);
        if (genre != TGenreRessource::Classe)
            continue;
        // A course may hold only a part of a class and not the class itself; the class still takes
        // part in the export through it.
        for (const uint32_t p : RessourcesDeGenreDuCours(c, uint8_t(TGenreRessource::PartieDeClasse), annee))
            ressources.insert(classeDePartie(p));
        // A group with no component relation has no entry in the map and adds nothing. The find
        // avoids creating an empty entry, as operator[] would.
        for (const uint32_t g : RessourcesDeGenreDuCours(c, uint8_t(TGenreRessource::Groupe), annee))
            if (const auto trouve = classesDesGroupes.find(g); trouve != classesDesGroupes.end())
                ressources.insert(trouve->second.begin(), trouve->second.end());
    }
    // 0 stands for a part that was not found and must not pass for a class number.
    ressources.erase(0);
    return ressources;
}

// Reads a fixed-width text member by its offset and size in the record, so callers pass offsetof
// and sizeof of the same member.
std::string TexteFixe(const void* r, size_t membre, size_t largeur)
{
    return cadre::LireTexte(r, uint16_t(membre), uint16_t(largeur));
}

// Works byte by byte: a letter stored on several bytes is not converted as one character. The cast
// is needed because toupper is undefined for negative char values.
std::string MajusculesExport(std::string texte)
{
    for (char& c : texte)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return texte;
}

// The long label of a group renamed for STS-Web: its name without apostrophes, in US-ASCII, letters, digits,
// blanks, "-" and "_" only.
std::string LibelleLongGroupeSTS(const std::string& nom)
{
    // For example "3'A (esp.)" loses its apostrophe here and its brackets and full stop in the
    // last loop, which gives "3A esp".
    std::string sansApostrophes;
    for (char c : nom)
        if (c != '\'')
            sansApostrophes += c;
    std::string ascii;
    try {
        TChaineUnicode chaine;
        chaine.EcrireUTF8(sansApostrophes);
        ascii = chaine.LireDansPageDeCode(CodePageUsAscii);
    } catch (const Exception&) {
        // A failed conversion is not fatal: the unconverted text goes on to the filter below,
        // which drops its non-ASCII bytes.
        ascii = sansApostrophes;
    }
    std::string libelle;
    for (char c : ascii) {
        const auto u = static_cast<unsigned char>(c);
        // The bound at 0x80 comes before isalnum, whose answer for higher bytes depends on the
        // locale. The label can end up empty when no character passes.
        if (u < 0x80 && (std::isalnum(u) || c == ' ' || c == '-' || c == '_'))
            libelle += c;
    }
    return libelle;
}

// Returns a new object that the caller owns; both users of it return it at once, which ends their
// table's construction.
TErreurStatut* ErreurCorrespondantSTS(const std::string& texte)
{
    return new TErreurStatut(texte, StatutSTS::ErreurAffichee);
}

// ---- Services ----------------------------------------------------------------------------------------------

// The service of (structure, group flag, subject, modality): found, its co-teaching flag raised when asked, or
// added with no hours. PositionAucune when it can be neither.
int32_t TrouverOuCreerServiceSTS(TTableImportExport& services, TImportExport& echange, uint32_t structure, bool groupe,
                                 bool coEnseignement, uint32_t modalite, uint32_t matiere)
{
    // Fields 0 to 3 identify the service, and field 5 is the co-teaching flag. The same filling
    // serves for the search and for the addition, so both use the same values.
    const auto remplir = [&](TArticleSTSWeb& a) {
        a.SetBooleen(3, groupe);
        a.SetCardinal(2, structure);
        a.SetCardinal(0, matiere);
        a.SetCardinal(1, modalite);
        a.SetBooleen(5, coEnseignement);
    };
    TArticleSTSWeb* cle = TransitoireSTS(services, &echange);
    if (cle == nullptr)
        return PositionAucune;
    remplir(*cle);
    // Only a code of 0 after the search means that the service exists; the starting value of 2
    // counts as not found.
    int32_t code = 2;
    const int32_t index = TArticleSTSWeb::NumeroIndex(AR_SERVICE, 0);
    const int32_t position = services.PositionArticle(*cle, index, code);
    if (code == 0) {
        // The transient article served only as a search key here, so it is given back before the
        // stored one is used. In the other branch it becomes the new article.
        cle->Rendre();
        const int32_t numero = services.NumeroALaPosition(position, index);
        auto* trouve = dynamic_cast<TArticleSTSWeb*>(services.Article(numero));
        // The flag is only ever raised: a later course without co-teaching finds the service and
        // leaves the flag as it is. The change goes through a copy that is written back, not
        // through the stored article.
        if (trouve != nullptr && coEnseignement && !trouve->GetBooleen(5)) {
            TArticleSTSWeb* copie = CopieSTS(services, numero, &echange);
            if (copie == nullptr)
                return PositionAucune;
            copie->SetBooleen(5, true);
            std::unique_ptr<TErreurStatut> e(EcrireEtRendreSTS(copie));
            if (e != nullptr)
                return PositionAucune;
        }
        return numero;
    }
    // Filled again so that the added article does not depend on the state in which the search left
    // it.
    remplir(*cle);
    // The hours start at zero because the callers add each course's share afterwards with
    // AjouterHeuresServiceSTS.
    cle->SetDuree(4, TypeDureeStockee(0));
    TErreurStatut* erreur = nullptr;
    const int32_t numero = AjouterArticleSTS(services, *cle, erreur);
    // The detail of the failure is dropped; callers see only the returned number and make their
    // own warning with SansServiceSTS.
    delete erreur;
    return numero;
}

// A warning and not an error: the message names the course, and the service table's loop reports
// it and goes on to the next course.
TErreurStatut* SansServiceSTS(uint32_t cours)
{
    return new TErreurStatut(Format("Impossible de créer ou de trouver un service à partir du cours n°%d", {int64_t(cours)}),
                             StatutSTS::Avertissement);
}

// Adds the duration to the service's hours.
TErreurStatut* AjouterHeuresServiceSTS(TTableImportExport& services, TImportExport& echange, int32_t service, double duree)
{
    // Read, add and write back on a copy. Durations are in days: a service at 0.125 (3 hours) that
    // receives 1/24 (1 hour) ends at 4 hours.
    TArticleSTSWeb* copie = CopieSTS(services, service, &echange);
    if (copie == nullptr)
        return ErreurSystemeSTS();
    copie->SetDuree(4, TypeDureeStockee(copie->GetDuree(4).Valeur + duree));
    return EcrireEtRendreSTS(copie);
}

// The structure of the current course: its one group over its weeks, else its one class, as an article.
bool StructureDuCoursSTS(TImportExport& echange, uint32_t cours, const S& semaines, uint32_t& structure, bool& groupe)
{
    // A single group wins whatever classes the course also has. Two groups, or no group and two
    // classes, give no structure and a false result, and the course then makes no service.
    const std::vector<uint32_t> groupes = RessourcesDeGenreDuCours(cours, uint8_t(TGenreRessource::Groupe), semaines);
    if (groupes.size() == 1) {
        groupe = true;
        return echange.Correspondance(AR_GROUPE, int32_t(groupes[0]), structure);
    }
    const std::vector<uint32_t> classes = RessourcesDeGenreDuCours(cours, uint8_t(TGenreRessource::Classe), semaines);
    if (groupes.empty() && classes.size() == 1) {
        groupe = false;
        return echange.Correspondance(AR_DIVISION, int32_t(classes[0]), structure);
    }
    return false;
}

// A weighting or subject of 0 means that the relation gives none; callers then use the course's
// weighting, and leave the subject out or find no article for it.
struct TRelationProfesseurSTS {
    uint32_t Professeur = 0;
    uint32_t Ponderation = 0;
    uint32_t Matiere = 0;
};

std::vector<TRelationProfesseurSTS> RelationsProfesseursSTS(uint32_t cours)
{
    std::vector<TRelationProfesseurSTS> relations;
    ParcourirRessourcesDeGenreDuCours(
        cours, uint8_t(TGenreRessource::Professeur),
        [&](const TVisiteRessource& v) {
            // The relation's fields are read from its table's current record during the visit, so
            // they must be copied here and not after the walk. Without a record, the teacher is
            // kept with zeros.
            TRelationProfesseurSTS r;
            r.Professeur = v.Ressource;
            if (const auto* rel = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource); rel != nullptr) {
                r.Ponderation = rel->Ponderation;
                r.Matiere = rel->Matiere;
            }
            relations.push_back(r);
            return 0;
        },
        S::Toutes(), true, true, nullptr);
    return relations;
}

// The course's duration in days, and its share over the weeks of the year.
void DureesDuCoursSTS(const TCours& c, double& duree, double& prorata)
{
    // The course's length is counted in places. With places of half an hour (1/48 day), a course
    // of 4 places lasts 4/48 day, that is 2 hours.
    duree = double(c.Duree) * InfosBase().DureePlace;
    prorata = DureeEnReel(DureeProrataSemaines(1, AffecterDuree(duree), c.DomainePotentiel, InfosBase().SemainesAnnee));
    // An infinite or NaN share would spoil every total it is added to, so it counts as nothing.
    if (!std::isfinite(prorata))
        prorata = 0;
}

// The co-taught course of one subject per teacher: each teacher in the service of its relation's subject.
TErreurStatut* ConstruireCoEnseignementSTS(TTableImportExport& services, TImportExport& echange, uint32_t cours, const TCours& c)
{
    // Works from the copy `c`, since the calls below may move the current course. A course whose
    // structure or modality has no article is left out without a message.
    uint32_t structure = 0, modalite = 0;
    bool groupe = false;
    if (!StructureDuCoursSTS(echange, cours, c.DomainePotentiel, structure, groupe) ||
        !echange.Correspondance(AR_MOD_COURS, int32_t(c.Modalite), modalite))
        return nullptr;
    double duree = 0, prorata = 0;
    DureesDuCoursSTS(c, duree, prorata);
    for (const TRelationProfesseurSTS& r : RelationsProfesseursSTS(cours)) {
        uint32_t matiere = 0, individu = 0;
        // A teacher without an exported article, or whose relation has no exported subject, is
        // passed over; the other teachers still go.
        if (!echange.Correspondance(AR_MATIERE, int32_t(r.Matiere), matiere) ||
            !echange.Correspondance(AR_INDIVIDU, int32_t(r.Professeur), individu))
            continue;
        // The service is sought for each teacher's own subject. Two teachers with subjects 7 and 9
        // on one course give two flagged services for the same structure and modality.
        const int32_t service = TrouverOuCreerServiceSTS(services, echange, structure, groupe, true, modalite, matiere);
        if (service == PositionAucune)
            return SansServiceSTS(cours);
        auto* article = dynamic_cast<TArticleSTSWeb*>(services.Article(service));
        if (article == nullptr)
            return SansServiceSTS(cours);
        // ExporterEnseignantDuCoursSTS takes its exchange from the service article and does
        // nothing when it is null.
        article->Echange = &echange;
        const double taux = TTableImportExportService::TauxDePonderation(r.Ponderation != 0 ? r.Ponderation : c.Ponderation);
        std::unique_ptr<TErreurStatut> e(ExporterEnseignantDuCoursSTS(*article, individu, prorata, cours, duree, taux));
        if (e != nullptr) {
            // An error goes up to the caller, which takes ownership. Anything milder is reported
            // here, and that teacher adds no hours to the service.
            if (e->EstErreur())
                return e.release();
            echange.RapporterErreur(e.get());
            continue;
        }
        // Done inside the loop, so the course's share is added for each teacher exported, in the
        // service of that teacher's subject.
        if (TErreurStatut* h = AjouterHeuresServiceSTS(services, echange, service, prorata))
            return h;
    }
    return nullptr;
}

// The service of the current course (see the service table's ConstruireExport).
TErreurStatut* ConstruireServiceDuCoursSTS(TTableImportExport& services, TImportExport& echange, uint32_t cours)
{
    TCours* h = TableCoursCourante();
    if (h == nullptr || !XiLireArticle(h, cours))
        return nullptr;
    // A copy, because the calls that follow can move the table's current record away from this
    // course.
    const TCours c = *h;
    const uint16_t d = DiagnosticCoursSTS(echange.PlusieursEtablissements, TImportExport::MasqueDiagnostics, true);
    // Tests one flag of the diagnostic: with d = 0x10, bit(4) is true and the others are false.
    const auto bit = [&](int n) { return (d & (1u << n)) != 0; };
    // Every refusal in this method returns null, so the course is passed over and the export goes
    // on. These two flags do it without any anomaly being signalled.
    if (bit(0) || bit(1))
        return nullptr;
    // This flag excludes a course only when the exchange asks for it; otherwise the course carries
    // on through the tests below.
    if (echange.ExclureNonConformes && bit(6)) {
        echange.SignalerAnomalie(0);
        return nullptr;
    }
    if (bit(4)) {
        echange.SignalerAnomalie(4);
        // Counted as well as signalled, so the exchange keeps the number of courses left out for
        // this reason.
        ++echange.NombrePonderationsNulles;
        return nullptr;
    }
    // EstCoEnseignementSTS receives no course number and works on the current course, which the
    // diagnostic may have moved. The course is read again after it for the same reason.
    XiLireArticle(h, cours);
    bool plusieursMatieres = false;
    const bool coEnseignement = EstCoEnseignementSTS(true, plusieursMatieres);
    XiLireArticle(h, cours);
    if (coEnseignement && plusieursMatieres)
        return ConstruireCoEnseignementSTS(services, echange, cours, c);
    // Tested only after the co-teaching branch: a co-taught course of several subjects goes out
    // even with one of these flags set. Moving this test up would drop such courses.
    if (bit(2) || bit(3) || bit(5))
        return nullptr;

    // The subject its teachers' relations agree on, for a course that is not a son; else its own.
    uint32_t matiereBase = c.Matiere;
    // Relations with no subject or with the unnamed subject have no say. Subjects 0, 7 and 7 give
    // 7, while 7 and 9 disagree and leave the course's own subject.
    if (c.Parente != ParenteCours::Fils) {
        std::set<uint32_t> matieres;
        for (const TRelationProfesseurSTS& r : RelationsProfesseursSTS(cours))
            if (r.Matiere != 0 && r.Matiere != MatiereSansNom())
                matieres.insert(r.Matiere);
        if (matieres.size() == 1)
            matiereBase = *matieres.begin();
    }
    uint32_t matiere = 0, modalite = 0, structure = 0;
    bool groupe = false;
    // Subject, modality and structure must each have an article in the export, since together they
    // form the service's key; if one is missing, no service is made.
    if (!echange.Correspondance(AR_MATIERE, int32_t(matiereBase), matiere) ||
        !echange.Correspondance(AR_MOD_COURS, int32_t(c.Modalite), modalite) ||
        !StructureDuCoursSTS(echange, cours, c.DomainePotentiel, structure, groupe))
        return nullptr;
    const int32_t service = TrouverOuCreerServiceSTS(services, echange, structure, groupe, coEnseignement, modalite, matiere);
    auto* article = service == PositionAucune ? nullptr : dynamic_cast<TArticleSTSWeb*>(services.Article(service));
    if (article == nullptr)
        return SansServiceSTS(cours);
    article->Echange = &echange;
    // ExporterCoursSTS works on the current course and on the article's exchange, so both are set
    // again after the service has been sought or created.
    XiLireArticle(h, cours);
    // Stays 0 when the course has teachers but none could be exported; the service then exists
    // without gaining hours.
    double total = 0;
    if (TErreurStatut* e = ExporterCoursSTS(*article, total))
        return e;
    return AjouterHeuresServiceSTS(services, echange, service, total);
}

} // namespace
} // namespace construction_export_sts

using namespace construction_export_sts;

TErreurStatut* TTableImportExportIndividu::ConstruireExport(TImportExport& echange)
{
    // Worked out once before the walk, since it goes through all the courses to export.
    const std::set<uint32_t> participants = RessourcesDesCoursSTS(echange, TGenreRessource::Professeur);
    const uint32_t etablissement = EtablissementDeLExport(echange);
    return ParcourirTableDeBaseSTS(TableProfesseur, [&](uint32_t professeur) -> TErreurStatut* {
        if (participants.count(professeur) == 0)
            return nullptr;
        // A number of 0 means no matching record. The search also makes the record current, so it
        // must come before the record is read.
        const uint32_t gep = ProfesseurGEPDuProfesseur(professeur, etablissement);
        const TProfesseurGEP* p = gep != 0 && cadre::Chercher(TableProfesseurGEP, gep)
                                      ? cadre::Article<TProfesseurGEP>(TableProfesseurGEP)
                                      : nullptr;
        if (p == nullptr) {
            // Only mode 9 makes a missing match an error; in the other modes the teacher is simply
            // not exported. Courses then find no article for this teacher and pass over it.
            if (echange.Mode == 9)
                return ErreurCorrespondantSTS(Format("Le professeur %s %s n'a pas de correspondant dans STSWEB",
                                                     {NomProfesseur(professeur), PrenomProfesseur(professeur)}));
            return nullptr;
        }
        // The texts and the local flag are taken out of the record now, because the function
        // lookup below may move the table.
        const std::string identifiant = TexteFixe(p, offsetof(TProfesseurGEP, NumeroIndividu), sizeof p->NumeroIndividu);
        const std::string fonction = TexteFixe(p, offsetof(TProfesseurGEP, Fonction), sizeof p->Fonction);
        const bool local = p->TypeRessourceProf == 1;
        TErreurStatut* absente = nullptr;
        // An empty or unknown function code becomes 0 and its error is discarded, so it never
        // keeps the teacher out of the export.
        uint32_t numeroFonction =
            fonction.empty() ? 0 : TConversionImportExport::CleEnNumero(fonction, AR_FONCTION, false, absente, &echange, false);
        delete absente;
        if (numeroFonction == uint32_t(PositionAucune))
            numeroFonction = 0;
        TErreurStatut* erreur = nullptr;
        const int32_t numero = AjouterNouvelArticleSTS(*this, &echange, [&](TArticleSTSWeb& a) {
            a.SetString(0, local ? "LOCAL" : "EPP");
            // Base 10 is explicit, so leading zeros do not matter: "00123" gives 123. Text that
            // does not begin with a number gives 0.
            a.SetInteger(1, int32_t(std::strtol(identifiant.c_str(), nullptr, 10)));
            a.SetCardinal(9, numeroFonction);
        }, erreur, int32_t(professeur));
        if (erreur != nullptr)
            return erreur;
        auto* ajoute = dynamic_cast<TArticleSTSWeb*>(Article(numero));
        // The article is read back from the table because the one filled above was only the source
        // of the addition. It needs its exchange before the AREs are exported under it.
        if (ajoute != nullptr) {
            ajoute->Echange = &echange;
            if (TErreurStatut* e = ExporterAREsSTS(*ajoute, professeur))
                return e;
        }
        return nullptr;
    });
}

TErreurStatut* TTableImportExportDivision::ConstruireExport(TImportExport& echange)
{
    void* classes = cadre::Handle(TableClasse);
    if (classes == nullptr)
        return nullptr;
    const std::set<uint32_t> participants = RessourcesDesCoursSTS(echange, TGenreRessource::Classe);
    XiPositionGuard garde(classes);
    const uint32_t etablissement = EtablissementDeLExport(echange);
    for (const uint32_t classe : cadre::NumerosDansIndex(classes, 0)) {
        if (participants.count(classe) == 0 || !XiLireArticle(classes, classe))
            continue;
        // Copied because the name lookups below may change the current class.
        const TClasse c = *cadre::Article<TClasse>(TableClasse);
        // Classes of another establishment are skipped before the division test, so they cannot
        // cause the mode 9 error.
        if (c.Etablissement != etablissement)
            continue;
        const std::string division = c.DivisionGEP != 0 ? NomDivisionGEP(c.DivisionGEP) : std::string();
        // In mode 9 the first class without a division name ends the construction; in other modes
        // the class is left out and the rest follow.
        if (division.empty()) {
            if (echange.Mode == 9)
                return ErreurCorrespondantSTS(
                    Format("La classe %s n'a pas de correspondant dans STSWEB", {NomClasse(classe)}));
            continue;
        }
        TErreurStatut* erreur = nullptr;
        // The division's name is the one field set here; the class number goes along as the source
        // of the article.
        AjouterNouvelArticleSTS(*this, &echange, [&](TArticleSTSWeb& a) { a.SetString(0, division); }, erreur,
                                int32_t(classe));
        if (erreur != nullptr)
            return erreur;
    }
    return nullptr;
}

TErreurStatut* TTableImportExportGroupe::ConstruireExport(TImportExport& echange)
{
    void* groupes = cadre::Handle(groupes::TableGroupe);
    if (groupes == nullptr)
        return nullptr;
    const std::set<uint32_t> participants = RessourcesDesCoursSTS(echange, TGenreRessource::Groupe);
    // Groups with at least one component. A group used by courses but without any component is not
    // exported.
    std::set<uint32_t> composes;
    PourChaqueRelationGroupeComposanteSTS([&](const TRelationGroupeComposante& rel) { composes.insert(rel.Groupe); });
    // A private establishment's groups take the contract their classes share.
    bool prive = false;
    if (void* etablissements = cadre::Handle(TableEtablissement)) {
        XiPositionGuard gardeEtablissement(etablissements);
        // The status comes from the default establishment, even when the exchange names another
        // one.
        prive = ChercherEtablissement(EtablissementParDefaut()) &&
                cadre::Article<TEtablissement>(TableEtablissement)->Statut == 1;
    }
    XiPositionGuard garde(groupes);
    for (const uint32_t groupe : cadre::NumerosDansIndex(groupes, 0)) {
        if (participants.count(groupe) == 0 || composes.count(groupe) == 0 || !XiLireArticle(groupes, groupe))
            continue;
        const std::string nom = groupes::NomGroupe(groupe);
        // Checked for private establishments only, and the first group with mixed contracts ends
        // the construction whatever the mode.
        if (prive && echange.GroupeAvecContratsDifferents(groupe))
            return ErreurCorrespondantSTS(
                Format("Le groupe %s est composé de classes ayant des types de contrats différents.", {nom}));
        // Read again because the name and contract calls above may have moved the current group.
        if (!XiLireArticle(groupes, groupe))
            continue;
        const groupes::TGroupe g = *cadre::Article<groupes::TGroupe>(groupes::TableGroupe);
        const std::string nomGEP = TexteFixe(&g, offsetof(groupes::TGroupe, NomGroupeGEP), sizeof g.NomGroupeGEP);
        std::string code;
        // A GEP name already stored is used as it stands, and the group is not renamed. Mode 9
        // records it in CodesGroupes under the group's number.
        if (!nomGEP.empty()) {
            code = nomGEP;
            if (echange.Mode == 9)
                echange.CodesGroupes[groupe] = code;
        } else {
            if (echange.Mode == 9)
                echange.CalculerCodeGroupe(groupe, code);
            // The code comes from CodesGroupes in every mode, even just after the calculation,
            // which it replaces. Outside mode 9 a group not yet recorded there therefore has no
            // code and is skipped below.
            const auto trouve = echange.CodesGroupes.find(groupe);
            code = trouve != echange.CodesGroupes.end() ? trouve->second : std::string();
            // A difference in the case of ASCII letters alone does not rename the group: "3a gr1"
            // with the code "3A GR1" keeps its name. The new name is cut to 16 bytes.
            if (!code.empty() && code != MajusculesExport(nom) && echange.ModifierNoms)
                groupes::ModifierNomGroupe(groupe, code.substr(0, 16));
        }
        if (code.empty())
            continue;
        // A positive head count entered on the group wins; otherwise it is calculated from the
        // group.
        const uint32_t effectif = g.Effectif > 0 ? uint32_t(g.Effectif) : EffectifCalculeDe(GenreRessource::Groupe, groupe);
        uint32_t contrat = 0;
        // No contract, or one without an article, gives 0, and the group is exported all the same.
        if (g.Contrat == 0 || !echange.Correspondance(AR_CONTRAT, int32_t(g.Contrat), contrat))
            contrat = 0;
        TErreurStatut* erreur = nullptr;
        const int32_t numero = AjouterNouvelArticleSTS(*this, &echange, [&](TArticleSTSWeb& a) {
            a.SetString(0, code);
            // Compared with case, unlike the renaming test, and with the name read before any
            // renaming. The label thus keeps the original wording when the code differs from it.
            if (code != nom)
                a.SetString(1, LibelleLongGroupeSTS(nom));
            a.SetCardinal(2, effectif);
            a.SetCardinal(5, contrat);
        }, erreur, int32_t(groupe));
        if (erreur != nullptr)
            return erreur;
        // Comes after the addition because the memberships need the group's article number. Any
        // status returned, even a warning, ends the construction here.
        std::unique_ptr<TErreurStatut> appartenances(ExporterAppartenancesSTS(echange, numero, groupe));
        if (appartenances != nullptr)
            return appartenances.release();
    }
    return nullptr;
}

TErreurStatut* TTableImportExportService::ConstruireExport(TImportExport& echange)
{
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return nullptr;
    XiPositionGuard garde(h);
    // The list of courses is complete before the first service is built, so the table moves made
    // while building cannot disturb the loop.
    for (const uint32_t cours : CoursAExporterSTS(echange)) {
        std::unique_ptr<TErreurStatut> e(ConstruireServiceDuCoursSTS(*this, echange, cours));
        // A service that cannot be built never stops the export.
        if (e != nullptr)
            echange.RapporterErreur(e.get());
    }
    return nullptr;
}

TErreurStatut* ExporterCoursSTS(TArticleSTSWeb& service, double& total)
{
    // The total is cleared before the checks, so the caller never reads an old value when the
    // method leaves early.
    total = 0;
    TCours* h = TableCoursCourante();
    if (h == nullptr || CoursCourant() == 0 || service.Echange == nullptr)
        return nullptr;
    const uint32_t cours = CoursCourant();
    const TCours c = *h;
    double duree = 0, prorata = 0;
    DureesDuCoursSTS(c, duree, prorata);
    const std::vector<TRelationProfesseurSTS> relations = RelationsProfesseursSTS(cours);
    // A course without teachers still gives its hours to the structure.
    if (relations.empty()) {
        total = prorata;
        return nullptr;
    }
    for (const TRelationProfesseurSTS& r : relations) {
        uint32_t individu = 0;
        if (!service.Echange->Correspondance(AR_INDIVIDU, int32_t(r.Professeur), individu))
            continue;
        // The relation's own weighting comes first; 0 falls back to the course's.
        const double taux = TTableImportExportService::TauxDePonderation(r.Ponderation != 0 ? r.Ponderation : c.Ponderation);
        std::unique_ptr<TErreurStatut> e(ExporterEnseignantDuCoursSTS(service, individu, prorata, cours, duree, taux));
        if (e == nullptr) {
            // The structure receives the course once, whatever the number of teachers who share it.
            total = prorata;
            continue;
        }
        // An error stops the course and goes to the caller; a warning is reported and the next
        // teacher is tried.
        if (e->EstErreur())
            return e.release();
        service.Echange->RapporterErreur(e.get());
    }
    return nullptr;
}

namespace {

// The alternation article of a placed course. A course whose weeks no alternation of its kind has exactly (one
// made over its calendar's weeks, as the imports make them) holds the placeholder alternation, which has no
// article: it goes in the exported alternation of its kind that holds its weeks, the closest one.
bool AlternanceExporteeDuCoursSTS(const TCours& c, TImportExport& echange, uint32_t& article)
{
    // The simple case: the course's own alternation has an article. The search below runs only
    // when it has none.
    if (echange.Correspondance(AR_ALTERNANCE, int32_t(c.Alternance), article))
        return true;
    TAlternance* h = HandleAlternances();
    if (h == nullptr)
        return false;
    XiPositionGuard garde(h);
    // The kind becomes one bit among the three lowest: kind 1 gives 2. The comparison below is for
    // equality, so an alternation with several of these bits set is refused.
    const uint8_t voulu = uint8_t(1u << GenreAlternanceDeFrequence(c.Periode));
    // The weeks in which the course is placed, or those it could take when none is set.
    const TypeDomaineHebdomadaire semaines = c.DomaineCours.EstVide() ? c.DomainePotentiel : c.DomaineCours;
    bool trouvee = false;
    int32_t meilleure = INT32_MAX;
    for (const uint32_t alternance : cadre::NumerosDansIndex(h, 0)) {
        uint32_t candidat = 0;
        // An intersection equal to the course's weeks means that the alternation holds them all.
        // The lookup writes to `candidat`, so a refused alternation leaves `article` untouched.
        if (!XiLireArticle(h, alternance) || (h->ChoixFrequence & 7) != voulu ||
            (semaines & h->DomaineAlternance) != semaines ||
            !echange.Correspondance(AR_ALTERNANCE, int32_t(alternance), candidat))
            continue;
        const int32_t taille = TMethodesDomaine::NombreDeSemaines(h->DomaineAlternance);
        // The fewest weeks win. For a course in weeks 2 and 4, an alternation of weeks 2, 4 and 6
        // beats one of weeks 1 to 10. On a tie the first in index order stays.
        if (taille < meilleure) {
            meilleure = taille;
            article = candidat;
            trouvee = true;
        }
    }
    return trouvee;
}

} // namespace

TErreurStatut* ExporterEnseignantDuCoursSTS(TArticleSTSWeb& service, uint32_t individu, double duree, uint32_t cours,
                                          double dureeCours, double taux)
{
    TImportExport* echange = service.Echange;
    auto* enseignants = echange != nullptr ? dynamic_cast<TTableImportExportEnseignant*>(echange->TableDuGenre(AR_ENSEIGNANT)) : nullptr;
    // Without a teacher table there is nothing to fill, and null tells the caller that all went
    // well.
    if (enseignants == nullptr)
        return nullptr;
    TArticleSTSWeb* cle = TransitoireSTS(*enseignants, echange);
    if (cle == nullptr)
        return ErreurSystemeSTS();
    // The service and the individual form the key, so a teacher has one article per service,
    // whatever the number of courses.
    cle->SetCardinal(0, uint32_t(service.Numero()));
    cle->SetCardinal(2, individu);
    int32_t code = 2;
    const int32_t index = TArticleSTSWeb::NumeroIndex(AR_ENSEIGNANT, 0);
    const int32_t position = enseignants->PositionArticle(*cle, index, code);
    int32_t enseignant = PositionAucune;
    if (code == 0) {
        cle->Rendre();
        enseignant = enseignants->NumeroALaPosition(position, index);
        TArticleSTSWeb* copie = CopieSTS(*enseignants, enseignant, echange);
        if (copie == nullptr)
            return ErreurSystemeSTS();
        auto* existant = dynamic_cast<TArticleEnseignant*>(enseignants->Article(enseignant));
        // Combined from the stored article, whose hours do not yet include this course. The copy's
        // hours are increased only afterwards, and nothing is stored before the write below.
        const double combine = existant != nullptr ? enseignants->TauxPondere(*existant, duree, taux) : taux;
        copie->SetDouble(4, combine);
        copie->SetDuree(3, TypeDureeStockee(copie->GetDuree(3).Valeur + duree));
        if (TErreurStatut* e = EcrireEtRendreSTS(copie))
            return e;
    } else {
        cle->SetCardinal(0, uint32_t(service.Numero()));
        cle->SetCardinal(2, individu);
        cle->SetDuree(3, TypeDureeStockee(duree));
        // A default, replaced just below by the type held by the individual's article when it can
        // be read.
        cle->SetString(1, "EPP");
        cle->SetDouble(4, taux);
        if (TTableImportExport* individus = echange->TableDuGenre(AR_INDIVIDU))
            if (auto* i = dynamic_cast<TArticleSTSWeb*>(individus->Article(int32_t(individu))))
                cle->SetString(1, i->GetString(0));
        TErreurStatut* erreur = nullptr;
        enseignant = AjouterArticleSTS(*enseignants, *cle, erreur);
        if (erreur != nullptr)
            return erreur;
    }

    // The placed course under the teacher, in the alternation it has in the export.
    TCours* h = TableCoursCourante();
    // From here on the teacher and hours are already stored, so each early return leaves out only
    // the placed course.
    if (h == nullptr || !XiLireArticle(h, cours))
        return nullptr;
    const TCours c = *h;
    uint32_t alternance = 0;
    // Only states 1 to 3 are exported as placed courses, and the alternation must have an article,
    // since the course refers to it.
    if (c.Etat < 1 || c.Etat > 3 || !AlternanceExporteeDuCoursSTS(c, *echange, alternance))
        return nullptr;
    const TypeInfosBase& infos = InfosBase();
    // This number is the divisor that finds the place within the day; zero would be a division by
    // zero.
    if (infos.NombrePlacesParJour <= 0)
        return nullptr;
    const uint32_t place = PlaceCoursCourant();
    const int32_t jour = JourSemaineVersJourCalendrier(-1, JourSemaineDePlace(place)) - 1;
    std::string debut;
    // Only the digits of the displayed time are kept: "08h30" becomes "0830". With no digit at
    // all, the course is not written.
    for (char ch : TexteHoraire(GenreHoraireDebut, int(place % uint32_t(infos.NombrePlacesParJour))))
        if (std::isdigit(static_cast<unsigned char>(ch)))
            debut += ch;
    if (debut.empty())
        return nullptr;
    // Days to minutes, rounded because 1/24 has no exact binary value and cutting it could give 59
    // instead of 60. This is the course's full length, not its share over the year.
    const int32_t minutes = int32_t(std::lround(dureeCours * 1440));
    TTableImportExport* tableCours = echange->TableDuGenre(AR_COURS);
    if (tableCours == nullptr)
        return nullptr;
    TArticleSTSWeb* article = TransitoireSTS(*tableCours, echange);
    if (article == nullptr)
        return ErreurSystemeSTS();
    article->SetCardinal(0, uint32_t(enseignant));
    article->SetCardinal(1, alternance);
    // The day was reduced by one above, so a negative result is raised to 0 before it becomes
    // unsigned.
    article->SetCardinal(2, uint32_t(std::max(jour, 0)));
    article->SetString(3, debut);
    // Hours then minutes on two digits each: 90 minutes gives "0130".
    article->SetString(4, Format("%.2d%.2d", {int64_t(minutes / 60), int64_t(minutes % 60)}));
    TErreurStatut* erreur = nullptr;
    AjouterArticleSTS(*tableCours, *article, erreur);
    // A refused course returns its error although the teacher's article and hours have already
    // been written; nothing is undone.
    return erreur;
}
