/*
 * Replaces the present classes and teaching courses with ones built from the forecast. Executer
 * handles the question and the messages, while Recuperer does the work in a fixed order: emptying,
 * classes with their services, alignments, then leftover hours. The steps are linked by the
 * members: RecupererService records which new service stands for each forecast one,
 * AlignerStructure looks them up and lists the kinds of hours still to be placed, and
 * DetacherDureesRestantes works through those lists. A step that fails returns false with a
 * reason, and the batch is validated only after the last one.
 */
#include "forecast/preparation/RecupererClassesPrev.h"

#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinRelationServiceMatiereMEF.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"
#include "forecast/structures/WinStructureClassePrev.h"

#include "courses/EtatsSuppressionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <exception>

namespace {

// The deletion of every class, as the class list's own deletion of all classes.
constexpr CodeTraitement TraitementViderClassesRCP = 0x80150302;
// The box of a yes/no question.
constexpr int32_t GenreQuestionRCP = 1;
// These values also index ServicesADecouper, so each must stay below 3.
constexpr uint8_t GenresRCP[3] = {GenreDureePrevision::Classe, GenreDureePrevision::Dedoublee,
                                  GenreDureePrevision::Reduite};

std::string RefusRCP(std::string_view cle, std::string_view nom)
{
    return TraduireCleFormat(cle, {std::string(nom)});
}

void RetirerRCP(std::vector<uint32_t>& liste, uint32_t service)
{
    liste.erase(std::remove(liste.begin(), liste.end(), service), liste.end());
}

void AjouterRCP(std::vector<uint32_t>& liste, uint32_t service)
{
    // A service stands at most once in a list; a second entry could give it two sons of the same
    // kind.
    if (std::find(liste.begin(), liste.end(), service) == liste.end())
        liste.push_back(service);
}

double DureeDeGenreRCP(const TServicePrevisionnel& s, uint8_t genre)
{
    return VOK_DUREES_PREVISION(TServicePrevisionnel, )::DeGenre(s, genre);
}

} // namespace

bool TRecuperationClasseEtServicesPrev::Executer()
{
    const std::string question = TraduireCle("WinAffServiceRecupererClasseInfos") + "\n" +
                                 TraduireCle("WinAffServiceRecupererClasseConfirmer");
    // Any answer but yes leaves before a table is touched.
    if (AfficherMessage(true, question, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                        GenreQuestionRCP) != ResultatMessage::Oui)
        return false;
    std::string raison;
    bool reussi = false;
    // The result and the reason are kept outside the lambda because the failure message is shown
    // only after the work under the wait window has ended.
    ExecuterSousPatience(TraduireCle("WinAffServicePrevRecuperationEnCours"), [&] { reussi = Recuperer(raison); });
    if (!reussi)
        AfficherMessage(true, TraduireCle("WinAffServiceRecupererClasseEchec") + (raison.empty() ? "" : "\n" + raison),
                        "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
    return reussi;
}

bool TRecuperationClasseEtServicesPrev::Recuperer(std::string& raison)
{
    // A second run on the same object would otherwise mix in numbers of records that the emptying
    // below deletes.
    ServicesParClasse.clear();
    ClassesParClassePrev.clear();
    for (auto& liste : ServicesADecouper)
        liste.clear();
    // One batch: the tables are copied first and put back unless every step went through.
    TEssaiBase essai;
    // Nothing has been changed at this point, so this refusal has nothing to put back.
    if (!essai.Actif()) {
        raison = TraduireCle("WinAffServiceRecupererClasseOccupee");
        return false;
    }
    try {
        if (!ViderPreparation(raison))
            return false;
        for (uint32_t classePrev : cadre::NumerosDansIndex(TableClassePrev, 0))
            if (!RecupererClasse(classePrev, raison))
                return false;
        // This loop comes after all the forecast classes because AlignerStructure needs
        // ServicesParClasse complete. A structure with a single service is passed over: that
        // service keeps the course of its own that RecupererService made.
        for (uint32_t structure : cadre::NumerosDansIndex(TableStructureClassePrev, 0))
            if (NombreServicesStructure(structure) > 1 && !AlignerStructure(structure, raison))
                return false;
        // This must wait for the last structure, since each one can still add services to the
        // lists or take them out.
        if (!DetacherDureesRestantes(raison))
            return false;
    } catch (const Exception& ex) {
        // An exception ends like a step that returned false: its text becomes the reason and the
        // batch stays unvalidated.
        raison = ex.Message;
        return false;
    } catch (const std::exception& ex) {
        raison = TexteException(ex);
        return false;
    }
    // Reached only when every step succeeded. The recovery date and the modified mark come after
    // it, so a refused recovery leaves both untouched.
    essai.Valider();
    InfosBase().ConfigurationStructure.DateDerniereRecuperation = Now();
    MarkCurrentBaseModified();
    return true;
}

bool TRecuperationClasseEtServicesPrev::ViderPreparation(std::string& raison)
{
    // The normal courses that are no son, each with its sons.
    for (uint32_t cours : cadre::NumerosDansIndex(TableCours, 0)) {
        if (!cadre::Chercher(TableCours, cours))
            continue; // gone with its father
        const TCours* c = TableCoursCourante();
        // Sons are passed over because they go with their father, and courses of any other status
        // are not deleted by this loop.
        if (c == nullptr || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils)
            continue;
        if (!SupprimerCoursEtDependances()) {
            raison = TraduireCle("WinAffServiceRecupererClasseCoursRefuse");
            return false;
        }
    }
    // Every class but the placeholder, with what depends on it.
    TreatmentScope traitement(TraitementViderClassesRCP);
    const uint32_t sansNom = ClasseSansNom();
    for (uint32_t classe : cadre::NumerosDansIndex(TableClasse, 0)) {
        if (classe == sansNom || !cadre::Chercher(TableClasse, classe))
            continue;
        // The name is read while the class is still there, for the message in case its deletion is
        // refused.
        const std::string nom = NomClasse(classe);
        if (!SupprimerClasseCourante(false, false)) {
            raison = RefusRCP("WinAffServiceRecupererClasseSuppressionRefusee_S", nom);
            return false;
        }
    }
    return true;
}

bool TRecuperationClasseEtServicesPrev::RecupererClasse(uint32_t classePrev, std::string& raison)
{
    const std::string nom = NomClassePrev(classePrev);
    // A forecast class without a name is no failure: it makes no class, gets no entry in
    // ClassesParClassePrev and its services are not recovered.
    if (nom.empty())
        return true;
    if (!CreerClasse(nom)) {
        raison = RefusRCP("WinAffServiceRecupererClasseCreationRefusee_S", nom);
        return false;
    }
    // The new class is the current record here. Its number is kept because the later steps move
    // the table and must find it again.
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    FixerClasseCouranteExtraite(true);
    const uint32_t calendrier = CalendrierDuRang(1);
    const uint32_t niveau = NiveauClassePrev(classePrev);
    // A calendar or level of 0 means there is none to write, so the class keeps what its creation
    // gave it.
    if ((calendrier != 0 && !ModifierCalendrierClasseCourante(calendrier)) ||
        (niveau != 0 && !ModifierNiveauClasseCourante(niveau, false))) {
        raison = RefusRCP("WinAffServiceRecupererClasseModificationRefusee_S", nom);
        return false;
    }
    ClassesParClassePrev[classePrev] = classe;
    // Its MEF, and the head count their pupils make.
    std::vector<std::pair<uint32_t, uint32_t>> mefs;
    // The pairs are copied out first, so that no relation is added while this walk is under way.
    PourChaqueRelationClassePrevMEFDeLaClassePrev(classePrev, [&] {
        const auto* r = cadre::Article<TRelationClassePrevMEF>(TableRelationClassePrevMEF);
        if (r != nullptr)
            mefs.emplace_back(r->MEF, r->Effectif);
        return false;
    });
    // The head count is the sum over the MEF: 18 and 12 pupils give 30. Without a MEF it is
    // written as 0.
    int32_t effectif = 0;
    for (const auto& [mef, eleves] : mefs) {
        if (!AjouterRelationClasseMEF(classe, mef)) {
            raison = RefusRCP("WinAffServiceRecupererClasseModificationRefusee_S", nom);
            return false;
        }
        effectif += int32_t(eleves);
    }
    // The class is looked up again because the head count is written to the current record, which
    // adding relations may have moved.
    if (!cadre::Chercher(TableClasse, classe) || !ModifierEffectifClasseCourante(effectif)) {
        raison = RefusRCP("WinAffServiceRecupererClasseModificationRefusee_S", nom);
        return false;
    }
    // Its services, fathers and their sons.
    std::vector<uint32_t> services;
    // The numbers are gathered before any service is created, since RecupererService reads and
    // writes several tables.
    PourChaqueServiceDeLaClassePrev(
        classePrev, [&] { return services.push_back(NumeroServiceClassePrevCourant()), false; }, true);
    for (uint32_t service : services)
        if (!RecupererService(service, classe, raison))
            return false;
    return true;
}

bool TRecuperationClasseEtServicesPrev::RecupererService(uint32_t serviceClassePrev, uint32_t classe,
                                                         std::string& raison)
{
    const TServiceClassePrev source = LireServiceClassePrev(serviceClassePrev);
    // A father with sons is left out because the sons are in the same list and bring their own
    // hours; taking both would count those hours twice. A disabled service is left out too. Both
    // cases count as success.
    if (NombreFilsServiceClassePrev(serviceClassePrev) > 0 || source.Desactive != 0)
        return true;
    InitialiserServicePrevisionnel();
    TServicePrevisionnel* s = ServicePrevisionnelCourant();
    // Each recovered service starts as a father, even when its source was a son, because
    // DetacherDureeDuService splits hours off fathers only.
    s->EstPere = 1;
    s->Desactive = 0;
    // One group as soon as there are split hours, otherwise none.
    s->NombreDeGroupes = source.DureeDedoublee > 0 ? 1 : 0;
    s->Discipline = source.Discipline;
    s->Matiere = source.Matiere;
    s->Modalite = source.Modalite;
    s->Effectif = source.Effectif;
    s->DureeClasse = source.DureeClasse;
    s->DureeDedoublee = source.DureeDedoublee;
    s->DureeReduite = source.DureeReduite;
    s->Ponderation = source.Ponderation;
    s->ModaliteDElection = source.ModaliteDElection;
    s->Classe = classe;
    if (!AjouterServicePrevisionnelCourant()) {
        raison = RefusRCP("WinAffServiceRecupererClasseServiceRefuse_S", NomClasse(classe));
        return false;
    }
    // The number is read straight after the addition, before the calls below can make another
    // record current.
    const uint32_t service = NumeroServicePrevisionnelCourant();
    // Alignment 0 makes this the service's own course. AlignerStructure removes it when the
    // service turns out to belong to a structure of several services.
    CreerCoursPrevisionnelDeService(service, 0);
    std::vector<uint32_t> relations;
    PourChaqueRelationMatiereMefDuServiceClassePrev(serviceClassePrev, [&] {
        return relations.push_back(RelationMatiereMEFCourante()), false;
    });
    for (uint32_t relation : relations)
        if (!AjouterLienServiceMatiereMEF(service, relation)) {
            raison = RefusRCP("WinAffServiceRecupererClasseServiceRefuse_S", NomClasse(classe));
            return false;
        }
    // Recorded once the service has its course and its links. A source passed over above has no
    // entry, which is how AlignerStructure knows to leave it out.
    ServicesParClasse[serviceClassePrev] = service;
    return true;
}

bool TRecuperationClasseEtServicesPrev::AlignerStructure(uint32_t structure, std::string& raison)
{
    std::vector<uint32_t> nouveaux;
    PourChaqueServiceDeStructure(structure, [&](uint32_t service) {
        if (const auto it = ServicesParClasse.find(service); it != ServicesParClasse.end())
            nouveaux.push_back(it->second);
        return false;
    });
    // When every service of the structure was passed over, there is nothing to align and no empty
    // alignment is made.
    if (nouveaux.empty())
        return true;
    const uint8_t genre = GenreDureeStructure(structure);
    const uint32_t matiereCommune = MatiereCommuneDesServices(nouveaux);
    uint32_t alignement = 0;
    // Names the class of the service at fault and gives false, so that a failing step can return
    // the call directly.
    const auto refus = [&](uint32_t service) {
        raison = RefusRCP("WinAffServiceRecupererClasseAlignementRefuse_S", NomClasse(LireServicePrevisionnel(service).Classe));
        return false;
    };
    for (uint32_t service : nouveaux) {
        if (!cadre::Chercher(TableServicePrevisionnel, service))
            return refus(service);
        // Works on the service just found. Its own course goes because the alignment gets one, and
        // keeping both would plan the same hours twice.
        SupprimerCoursPrevisionnelDuServiceCourant();
        // This is a copy, so the tests below still see the service as it was before any hours are
        // detached.
        const TServicePrevisionnel s = LireServicePrevisionnel(service);
        // All the kinds with hours are listed first and the aligned one is taken off at the end. A
        // service that already has sons was split earlier, and listing it again would bring back a
        // kind already served.
        if (s.NombreDeFils == 0)
            for (uint8_t g : GenresRCP)
                if (DureeDeGenreRCP(s, g) > 0)
                    AjouterRCP(ServicesADecouper[g], service);
        // The alignment is made at the first service, whose level is needed to choose the least
        // used colour. The later services join it.
        if (alignement == 0) {
            if (!CreerAlignementPrevisionnel(matiereCommune, CouleurAlignementLaMoinsUtilisee(NiveauDuService(service))))
                return refus(service);
            alignement = NumeroAlignementPrevisionnelCourant();
        }
        // One subject entry serves all the services of that subject in the alignment. Found or
        // created, it is then current, so its number can be read.
        if (!ChercherAlignementMatierePrevisionnel(s.Matiere, alignement) &&
            !CreerAlignementMatierePrevisionnel(s.Matiere, alignement))
            return refus(service);
        const uint32_t sujet = NumeroAlignementMatierePrevisionnelCourant();
        // The service must be current again for the detaching below, whatever record the alignment
        // calls left.
        if (!cadre::Chercher(TableServicePrevisionnel, service))
            return refus(service);
        uint32_t aligne = service;
        // A father is not aligned itself: a son takes its hours of the structure's kind and is
        // aligned in its place. The current number staying that of the father shows that no son
        // was made.
        if (s.EstPere != 0) {
            DetacherDureeDuService(genre);
            aligne = NumeroServicePrevisionnelCourant();
            if (aligne == service)
                return refus(service); // the son was refused
        }
        if (!cadre::Chercher(TableServicePrevisionnel, aligne) || !ModifierAlignementServicePrevisionnel(sujet))
            return refus(service);
        // The alignment has one course for all its services, made from the first one aligned.
        if (!ChercherCoursPrevisionnelDeLAlignementCourant(alignement))
            CreerCoursPrevisionnelDeService(aligne, alignement);
        // With 2 of class hours and 1 of split hours in a split structure, the split kind leaves
        // the lists here and the class kind stays for DetacherDureesRestantes. A structure kind of
        // 3 or more has no list.
        if (genre < 3)
            RetirerRCP(ServicesADecouper[genre], service);
    }
    return true;
}

bool TRecuperationClasseEtServicesPrev::DetacherDureesRestantes(std::string& raison)
{
    for (uint8_t genre : GenresRCP)
        for (uint32_t service : ServicesADecouper[genre]) {
            // A service that no longer exists is passed over and does not fail the recovery.
            if (!cadre::Chercher(TableServicePrevisionnel, service))
                continue;
            const TServicePrevisionnel s = LireServicePrevisionnel(service);
            // The duration is read again now, not remembered from the listing, so a kind with no
            // hours left makes no son.
            const double duree = DureeDeGenreRCP(s, genre);
            if (duree <= 0)
                continue;
            if (!CreerServiceFils(duree, s.Effectif, s.Modalite, genre)) {
                raison = RefusRCP("WinAffServiceRecupererClasseServiceRefuse_S", NomClasse(s.Classe));
                return false;
            }
            // The son just made is the current service. It is in no alignment, so it gets a course
            // of its own.
            CreerCoursPrevisionnelDeService(NumeroServicePrevisionnelCourant(), 0);
        }
    return true;
}

bool RecupererClassesPrevisionnelles()
{
    TRecuperationClasseEtServicesPrev recuperation;
    return recuperation.Executer();
}
