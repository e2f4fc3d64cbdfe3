#include "startup/UnitesDuNoyau.h"

#include "datafile/ApresChargement.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/articles/Article.h"
#include "datafile/articles/InscriptionsArticles.h"
#include "datafile/articles/ChampPublie.h"
#include "datafile/articles/Referentiel.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "model/records/PaysLieuxGEP.h"
#include "datafile/TransfertEtablissements.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Format.h"
#include "framework/base/InscriptionsFramework.h"
#include "framework/codes/DataChange.h"
#include "forecast/WinModalite.h"
#include "forecast/WinPonderation.h"
#include "framework/time/OutilDuree.h"
#include "framework/translation/Dictionnaire.h"
#include "model/Fusion.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/HorairesCreneaux.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Quinzaines.h"
#include "model/courses/ChangementsSemainesCours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/FusionCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/TextesCours.h"
#include "model/courses/VerificationCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/Civilites.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Disponibilites.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Calendriers.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsGroupeMatiere.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/Salles.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/Familles.h"
#include "model/records/LectureRessourcesAnciennes.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/VuesDisponibilites.h"
#include "model/records/WinMatiere.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "platform/Memoire.h"
#include "settings/DemiPension.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/Trajets.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// What every module sets in a base just created, after its dates and comment.
void DefautsNouvelleBase()
{
    TypeInfosBase& infos = InfosBase();
    FixerValeursNouvelleBase(infos);
    DatesAnneeParDefaut();
    CouleursQuinzainesParDefaut();
    ActiverQuinzaines();
    QuinzainesParDefaut(false);
    InitialiserDemiPension(infos.MiJournee);
    InitialiserJoursDemiPension(infos.JoursDemiPension);
    ReinitialiserRecreations();
}

void InscrireNoyauDeFichier()
{
    InscrireClassesArticles();
    InscrireModeleArticles();
    InscrireReferentiel();
    InscrireChampsPublies();

    CrochetsModifications& changements = CrochetsDesModifications();
    changements.DebutSectionReseau = DebutSectionReseau;
    changements.FinSectionReseau = FinSectionReseau;
    changements.MarquerModifiee = MarquerBaseModifiee;

    // The built-in users need nothing more once created; the staff groups follow the administration's.
    CrochetsUtilisateurs& utilisateurs = CrochetsDesUtilisateurs();
    utilisateurs.ApresUtilisateursPredefinis = [](bool) {};
    utilisateurs.ApresGroupeAdministration = CreerGroupesPersonnel;

    InscrireConversionApresChargement();
    CrochetsDesFichiersBase().ChargerBaseCourante = [] {
        TNetBase* base = BaseCourante();
        return base != nullptr && base->Charger(NomBaseCourante());
    };
}

void InscrireParametres()
{
    // Every slot holds the default settings until a base is made or read in it.
    InitialiserToutesInfosBases();
    CrochetsParametresBase& parametres = CrochetsDesParametresBase();
    parametres.EcrireBloc = [](std::vector<uint8_t>& bloc, int64_t limite) { return EcrireInfosBase(bloc, limite); };
    parametres.LireBloc = [](std::span<const uint8_t> bloc, const TypeVersion& version, std::string& detail) {
        EchecLectureInfosBase echec{};
        const bool lu = LireInfosBase(bloc, version, &echec);
        if (echec == EchecLectureInfosBase::GrilleHorsLimites) {
            const TypeInfosBase& infos = InfosBase(-1);
            detail = Format(TraduireCle("NetBaseRefusGrille"),
                            {infos.NombreJours, infos.NombreHeuresParJour, infos.NombrePlacesParHeure});
        }
        return lu;
    };
    parametres.NouvelleBase = [](const TypeVersion& version, const std::string& commentaire) {
        InfosBase().VersionBase = version;
        InfosBase().Commentaire = commentaire;
    };
    parametres.MotDePasseConsultationDemande = [] {
        const TypeInfosBase& infos = InfosBase();
        return !infos.MotDePasseConsultation1.empty() || !infos.MotDePasseConsultation2.empty();
    };
    parametres.ModeConsultationDuMotDePasse = [](const std::string& texte) -> int32_t {
        const TypeInfosBase& infos = InfosBase();
        if (!infos.MotDePasseConsultation1.empty() && VerifierMotDePasseConsultation(infos, 1, texte))
            return 1;
        if (!texte.empty() && !infos.MotDePasseConsultation2.empty() && VerifierMotDePasseConsultation(infos, 2, texte))
            return 2;
        return 0;
    };
    CrochetsDeLOutilDuree().PasDeLaBase = [] { return TypeDuree{InfosBase().DureePlace}; };
    InscrireEtapeApresChargement(EtapeApresChargement::VueEleves, [] {
        CorrigerVueEleves();
        return false;
    });
    InscrireArchivage();

    InscrireTableSites();
    InscrireTableTrajetsSites();

    CrochetsInfosBase& flux = CrochetsFluxInfosBase();
    flux.DeclarerTables = DeclarerToutesLesTables;
    flux.NormaliserDatesAnnee = [](TypeInfosBase&) { AlignerDatesAnnee(); };
}

void InscrireModele()
{
    InscrireTablesCalendrier();
    InscrireTableJoursFeries();
    InscrireAnneeScolaire();
    InscrireQuinzaines();
    InscrireConversionTextesHoraires();
    CrochetsOuverture().DefautsNouvelleBase = DefautsNouvelleBase;
    InscrireFusion();
}

// The record tables; the units that refer to them add their cascade steps and uses after them.
void InscrireEnregistrements()
{
    InscrireTableCivilites();
    InscrireTablesDeReference();
    InscrireTableStatuts();
    InscrireTablesNomenclaturesProfesseurs();
    InscrireTablePays();
    InscrireTableLieu();
    InscrireTableSalles();
    InscrireTableRelationsSalles();
    InscrireTableDisciplines();
    InscrireTableMatieres();
    InscrireTableEtablissement();
    InscrireTableContrat();
    InscrireTableDivisionGEP();
    InscrireTablesRessourcesAnciennes();
    InscrireTablePartitions();
    InscrireTablePartiesDeClasse();
    InscrireTableRelationsPartiesDeClasse();
    InscrireTableGroupeGEP();
    InscrireEtapeConversion(EtapeConversion::DivisionsGEPHomonymes,
                            [](const TContexteConversion&) { FusionnerDivisionsGEPHomonymes(); });
    InscrireTableProfesseurs();
    InscrireTableInfosProfesseur();
    InscrireTablesPolesDisciplinaires();
    InscrireTableNiveaux();
    InscrireTableClasses();
    InscrireTableCalendriers();
    InscrireTableEleve();
    InscrireTableRelationsMatiereEleve();
    InscrireTablesFamilles();
    InscrirePrioritesGroupesDeSalles();
    InscrireLectureRessourcesAnciennes();
    InscrireTableRelationsRessourceEleve();
    CrochetsDesRelationsPartiesDeClasse().NombreDElevesCommuns = NombreDElevesCommunsAuxParties;
    InscrireTableResponsable();
    InscrireCascadesResponsables();
    InscrireTableResponsablesEleve();
    InscrireEffectifsCalcules();
    InscrireCascadesEleves();
    CrochetsDesGenresRessources().TableEleve = [] { return &TableEleve; };
    CrochetsDesGenresRessources().NomEleveCourant = NomCompletEleveCourant;
    // Partitions and class parts know the classes through their hooks, the class unit being built on them.
    CrochetsDesClassesDesPartitions() = CrochetsClassesDesPartitions{
        .ClasseDIdent = ClasseDIdent,
        .IdentClasse = IdentClasse,
        .ClasseSansNom = [] { return ClasseSansNom(); },
        .Nom = NomClasse,
        .Tracer = [](uint32_t classe, int32_t indentation) {
            return TracerClasse(classe, uint64_t(1) << 3, "", false, false, indentation);
        },
    };
    groupes::InscrireTableGroupes();
    InscrireTableRelationsClasseMatiere();
    InscrireTableRelationsGroupeMatiere();
    InscrireTableRelationsGroupeComposante();
    InscrireEtapeConversion(EtapeConversion::Groupes11054,
                            [](const TContexteConversion&) { groupes::VerifierContratsGroupes(true, false); });
    // The groups follow the GEP division of their classes.
    CrochetsDesClasses().DivisionGEPModifiee = groupes::MettreAJourContratsGroupesDeClasse;
    // A class's new level, when reported, goes to its groups of the old level; the forecast services of
    // the class join this step when their unit exists.
    CrochetsDesClasses().NiveauModifie = [](uint32_t classe, uint32_t ancien, uint32_t nouveau, bool reporter) {
        if (reporter)
            groupes::RemplacerNiveauGroupesDeClasse(classe, ancien, nouveau);
    };
    // The walks of resources reach the tables of groups, classes and parts, and a group's components.
    CrochetsParcoursRessources& parcours = CrochetsDuParcoursRessources();
    parcours.Table = TableDeGenreRessource;
    // A class brings its parts into the walks, a part its class.
    parcours.ClasseDeLaPartieCourante = [] {
        return ClasseDePartie(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
    };
    // The parts are taken first (the routine may move on the parts' table), into a vector kept per
    // nesting depth: the overlap analyser walks them for every move of a run.
    parcours.PartiesDeClasseCourante = [](const std::function<bool(uint32_t)>& routine) {
        static std::vector<std::unique_ptr<std::vector<uint32_t>>> tampons;
        static size_t profondeur = 0;
        if (profondeur == tampons.size())
            tampons.push_back(std::make_unique<std::vector<uint32_t>>());
        std::vector<uint32_t>& parties = *tampons[profondeur];
        struct Niveau {
            Niveau() { ++profondeur; }
            ~Niveau() { --profondeur; }
        } niveau;
        ListerPartiesDeLaClasse(XiNumeroCourant(cadre::Handle(TableClasse)), parties);
        for (uint32_t partie : parties)
            if (routine(partie))
                return true;
        return false;
    };
    parcours.PartiesLiees = [](uint32_t partie, const std::function<bool(uint32_t)>& routine) {
        for (uint32_t liee : PartiesLieesA(partie))
            if (routine(liee))
                return true;
        return false;
    };
    parcours.ComposantesDuGroupeCourant = [](const std::function<bool(uint8_t, uint32_t)>& routine) {
        return ParcourirComposantesDuGroupeCourant(
            [&](const TVisiteRessource& v) { return routine(v.Genre, v.Ressource); }, nullptr);
    };
    parcours.GroupesContenant = [](uint8_t genre, uint32_t ressource, const std::function<bool(uint32_t)>& routine) {
        void* table = cadre::Handle(groupes::TableGroupe);
        return ParcourirGroupesDeComposante(genre, ressource, [&] { return routine(XiNumeroCourant(table)); });
    };
    InscrireDomaines();
}

// What the course table answers, as far as its units are built.
void InscrireCours()
{
    InscrireTableLibellesCours();
    InscrireTableCours();
    InscrireTableRelationsCours();
    InscrireTableRelationsCoursRessource();
    InscrireTablePrecisions();
    InstallerCrochetsPrecisionCours();
    InscrireFusionCours();
    InscrireSemainesCours();
    InscrireTableSaisiePrecision();
    InscrireVerificationCours();
    // Bases of major version 10: duplicate relations removed, then Idents given again from 1.
    InscrireEtapeConversion(EtapeConversion::RelationsCoursRessourcesMajeure10,
                            [](const TContexteConversion&) { VerifierDoublonsRelationsCoursRessource(true, false); });
    InscrireEtapeConversion(EtapeConversion::RelationsCoursRessources1023,
                            [](const TContexteConversion&) { RenumeroterRelationsCoursRessource(); });
    CrochetsTableCoursExterne& cours = CrochetsExternesDeLaTableCours();
    cours.PonderationDIdent = PonderationDIdent;
    cours.IdentPonderation = IdentPonderation;
    cours.PonderationParDefaut = [] { return PonderationParDefaut(); };
    cours.ModaliteDIdent = ModaliteDIdent;
    cours.IdentModalite = IdentModalite;
    cours.ModaliteParDefaut = [] { return ModaliteParDefaut(); };
    cours.ApresPonderation = SuivrePonderationCoursCourant;
    // The course texts name the modalities and weightings of the forecast.
    CrochetsTextesCours& textes = CrochetsDesTextesCours();
    textes.CodeModalite = CodeModalite;
    textes.LibellePonderation = LibellePonderation;
    InscrireEtatsCours();
    // The course states count a course's resources through its relations.
    CrochetsDesEtatsCours().NombreRessourcesDeGenre = [](uint8_t genre, const TypeDomaineHebdomadaire& semaines) {
        return NombreRessourcesDeGenreDuCoursCourant(genre, semaines);
    };
    InscrireChangementsSemainesCours();
    InscrireRemplacementRessource();
    CrochetsDesOperationsCours().LibellePonderation = [](uint32_t ponderation) { return LibellePonderation(ponderation); };
    // Availabilities belong to teachers, classes, rooms and courses: their table comes after them all.
    InscrireTableDisponibilites();
    InscrireVuesDisponibilites();
    InscrireDonneesRessources();
    // After the kernel's own two steps of a load (completion, then conversion, registered first) and the
    // resources' cache: substitutes left without resource go and the courses' derived states follow.
    CrochetsDeLaBase().ApresChargement.push_back(NettoyerCoursApresChargement);
    // The cache reads a resource's courses through their relations, with the weighting that applies:
    // a teacher relation's own, else the course's.
    CrochetsDonneesRessources& donnees = CrochetsDesDonneesRessources();
    donnees.ParcourirCoursDeRessource = [](uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                           const std::function<void(const TCoursDeRessource&)>& routine) {
        ParcourirCoursDeRessourceParStatuts(genre, ressource, TousStatutsCours, semaines, {}, [&] {
            const uint32_t cours = CoursCourant();
            const uint32_t ponderation =
                genre == GenreRessource::Professeur ? PonderationDeRelationCourante() : PonderationCours(cours);
            const auto& semainesRelation = CrochetsDesCours().SemainesRelationCourante;
            routine(TCoursDeRessource{cours, genre,
                                      semainesRelation ? semainesRelation() : TypeDomaineHebdomadaire::Toutes(),
                                      ponderation != 0 ? CoefficientPonderation(ponderation) : 1.0});
            return 0;
        });
    };
    donnees.ParcourirRessourcesDuCoursCourant = [](const std::function<void(uint8_t, uint32_t)>& routine) {
        const uint32_t cours = CoursCourant();
        ParcourirRessourcesDuCoursCourant(
            [&](const TVisiteRessource& v) {
                routine(v.Genre, v.Ressource);
                return 0;
            },
            nullptr, false, DomaineCours(cours) | DomainePotentielCours(cours), false);
    };
    // A teacher's computed fields come up to date through the cache before they are read, and a new teacher
    // starts with the placeholder's availabilities.
    CrochetsProfesseurs& professeurs = CrochetsDesProfesseurs();
    professeurs.MettreAJourProfesseurCourant = [] { MettreAJourRessourceCourante(GenreRessource::Professeur); };
    professeurs.AppliquerDisponibilitesParDefautCourante = [] {
        AppliquerDisponibilitesParDefautCourante(GenreRessource::Professeur);
    };
    // A new class starts with the placeholder's availabilities; a class's new calendar drops the
    // availabilities outside its weeks and reaches the courses of the class and of its parts.
    CrochetsDesClasses().ClasseCreee = [](uint32_t classe) {
        AppliquerDisponibilitesParDefaut(GenreRessource::Classe, classe);
    };
    CrochetsDesClasses().CalendrierModifie = [](uint32_t classe, uint32_t calendrier) {
        std::vector<uint32_t> disponibilites;
        ParcourirToutesDisponibilitesArticleObjet(GA_Classe, classe, TypeDomaineHebdomadaire::Toutes(), true,
                                                  nullptr, [&](void*) {
                                                      disponibilites.push_back(
                                                          XiNumeroCourant(cadre::Handle(TableDisponibilite)));
                                                      return 0;
                                                  });
        for (uint32_t d : disponibilites)
            if (XiLireArticle(cadre::Handle(TableDisponibilite), d))
                SupprimerDisponibiliteHorsSemainesCalendrier(calendrier);
        std::vector<uint32_t> ressources{classe};
        std::vector<uint32_t> cours;
        for (uint32_t partie : PartiesDeLaClasse(classe))
            ressources.push_back(partie);
        for (size_t i = 0; i < ressources.size(); ++i)
            for (uint32_t relation : RelationsDeRessource(i == 0 ? GenreRessource::Classe : GenreRessource::Partie,
                                                          ressources[i]))
                cours.push_back(CoursDeRelation(relation));
        std::sort(cours.begin(), cours.end());
        cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
        for (uint32_t c : cours)
            FixerCalendrierCours(c, calendrier);
    };
}

// The forecast's tables that courses, relations and services hold a reference to.
void InscrirePrevisions()
{
    InscrireTablePonderations();
    InscrireTableModalites();
    // A weighting held by a course-resource relation is in use; deleted, its relations take the default
    // one (second step of the deletion, after the courses).
    cadre::InscrireSondeUtilisation(TablePonderation, BitPonderationRelationCoursRessource, [](uint32_t ponderation) {
        return ParcourirRelationsDePonderation(ponderation, [] { return 1; }) != 0;
    });
    cadre::InscrireEtapeSuppression(TablePonderation, 2, [](uint32_t ponderation) {
        ParcourirRelationsDePonderation(ponderation, [] {
            MettrePonderationParDefautRelationCourante();
            return 0;
        });
    });
    // So does one held by a precision entry, which takes the default one.
    cadre::InscrireSondeUtilisation(TablePonderation, BitPonderationSaisiePrecision, [](uint32_t ponderation) {
        return ponderation != PonderationParDefaut() && ParcourirSaisiesDePonderation(ponderation, [] { return true; });
    });
    cadre::InscrireEtapeSuppression(TablePonderation, 3, [](uint32_t ponderation) {
        ParcourirSaisiesDePonderation(ponderation, [] {
            ModifierPonderationPrecisee(PonderationParDefaut());
            return false;
        });
    });
}

// The GEP students and guardians reach the countries and places through their hook; the students' uses
// of them count, and every reference goes to none when its country or place is deleted.
void InscrirePaysLieuxGEP()
{
    const uint64_t nom = uint64_t(1) << 3;
    CrochetsDesPaysLieuxGEP() = CrochetsPaysLieuxGEP{
        .PaysDIdent = PaysDIdent,
        .IdentPays = IdentPays,
        .PaysExiste = PaysExiste,
        .NomPays = NomPays,
        .TracerPays = [nom](uint32_t pays, int32_t indentation) {
            return TracerPays(pays, nom, "", false, false, indentation);
        },
        .LieuDIdent = LieuDIdent,
        .IdentLieu = IdentLieu,
        .LieuExiste = LieuExiste,
        .TracerLieu = [nom](uint32_t lieu, int32_t indentation) {
            return TracerLieu(lieu, nom, "", false, false, indentation);
        },
    };
    cadre::InscrireSondeUtilisation(TablePays, BitUtilisationPays::EleveGEPNationalite, [](uint32_t pays) {
        return PourChaqueEleveGEPDeNationalite(pays, [] { return true; });
    });
    cadre::InscrireEtapeSuppression(TablePays, RangSuppressionPays::ElevesGEP, [](uint32_t pays) {
        PourChaqueEleveGEPDeNationalite(pays, [] {
            ModifierNationaliteEleveGEPCourant(PaysSansNom());
            return false;
        });
        PourChaqueEleveGEPDePays(pays, [] {
            ModifierPaysEleveGEPCourant(PaysSansNom());
            return false;
        });
    });
    // A GEP guardian's country would be left pointing to nothing.
    cadre::InscrireEtapeSuppression(TablePays, RangSuppressionPays::ResponsablesGEP, [](uint32_t pays) {
        cadre::Parcourir(TableResponsableGEP, 0, [pays] {
            const auto* r = cadre::Article<TResponsableGEP>(TableResponsableGEP);
            // Their setter takes only an existing country; none is what their files hold for no country.
            if (r && r->Pays == pays)
                cadre::ModifierCourant(TableResponsableGEP, 0x11,
                                       [](void* a) { static_cast<TResponsableGEP*>(a)->Pays = PaysSansNom(); });
            return false;
        });
    });
    cadre::InscrireSondeUtilisation(TableLieu, BitUtilisationLieu::EleveGEP, [](uint32_t lieu) {
        return PourChaqueEleveGEPDeLieu(lieu, [] { return true; });
    });
    cadre::InscrireEtapeSuppression(TableLieu, RangSuppressionLieu::ElevesGEP, [](uint32_t lieu) {
        PourChaqueEleveGEPDeLieu(lieu, [] {
            ModifierLieuEleveGEPCourant(LieuSansNom());
            return false;
        });
    });
}

} // namespace

// One routine per layer, in the layers' build order; within a layer, a unit comes after the units whose
// hooks it fills.
// The mirror of the ministry's GEP base.
void InscrireTablesGEP()
{
    InscrireTableAlternanceGEP();
    InscrireTableConstanteGEP();
    InscrireTableMEFStat4GEP();
    InscrireTableDisciplineGEP();
    InscrireTableMatiereGEP();
    InscrireTableRelationMatiereMatiereGEP();
    InscrireTableModaliteGEP();
    InscrireTableProfesseurGEP();
    InscrireTableRelationProfesseurProfesseurGEP();
    InscrireTableMEFGEP();
    InscrireTableRelationDivisionMEFGEP();
    InscrireTableSalleGEP();
    InscrireTableResponsableGEP();
    InscrireTableResponsablesEleveGEP();
    InscrireTableEleveGEP();
    // The base's students keep the GEP student they came from.
    CrochetsEleves& eleves = CrochetsDesEleves();
    eleves.EleveGEPDIdent = EleveGEPDIdent;
    eleves.IdentEleveGEP = IdentEleveGEP;
    eleves.EleveGEPExiste = EleveGEPExiste;
    eleves.NumeroDansEtablissementEleveGEP = NumeroDansEtablissementEleveGEP;
    eleves.TracerEleveGEP = [](uint32_t eleve, uint64_t champs, int32_t indentation, bool recursif, bool idents) {
        return TracerEleveGEP(eleve, champs, "", recursif, idents, indentation);
    };
    eleves.EleveGEPCourant = [] {
        void* h = cadre::Handle(TableEleveGEP);
        return h ? XiNumeroCourant(h) : 0u;
    };
    // A GEP student that goes leaves its students; a student that goes takes its GEP student.
    cadre::InscrireEtapeSuppression(TableEleveGEP, RangSuppressionEleveGEP::Eleves, [](uint32_t eleveGEP) {
        ParcourirElevesDeEleveGEP(eleveGEP, [] {
            ModifierEleveGEPEleveCourant(0);
            return false;
        });
    });
    cadre::InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::EleveGEP, [](uint32_t eleve) {
        const uint32_t eleveGEP = cadre::SurArticle(TableEleve, eleve, 0u, [](void* h) {
            return static_cast<const TEleve*>(h)->EleveGEP;
        });
        if (eleveGEP != 0 && EleveGEPExiste(eleveGEP))
            SupprimerEleveGEP(eleveGEP);
    });
    InscrireTableServiceGEP();
    InscrireTableRelationGroupeDivisionGEP();
    InscrireTableRelationGroupeEleveGEP();
    InscrireTableRelationMatiereEleveGEP();
    InscrireTableRelationMatiereMEFGEP();
    InscrireTableRelationCoursServiceGEP();
    // A GEP subject moved to an establishment that has its homonym leaves it what named it.
    CrochetsDuTransfert().MatieresGEP.RedirigerReferences = [](uint32_t ancienne, uint32_t nouvelle) {
        RedirigerRelationsMatiereEleveGEP(ancienne, nouvelle);
        RedirigerRelationsMatiereMatiereGEP(ancienne, nouvelle);
        PourChaqueServiceGEPDeMatiere(ancienne, [nouvelle] {
            ModifierMatiereGEPDuService(nouvelle);
            return false;
        });
    };
    // The disciplines of teachers read from an old single stream are ranks until every block is read.
    InscrireEtapeApresAncienFormat(TraduireReferencesProfesseursGEP);
    // So are the GEP teachers and subjects that the teachers and subjects of such a stream name.
    InscrireEtapeApresAncienFormat(RecalerProfesseursGEPDesRelations);
    InscrireEtapeApresAncienFormat(RecalerMatieresGEPDesRelations);
    InscrirePaysLieuxGEP();
    // The rules the course, list, repartition and forecast units call when courses or resources change.
    InscrireLiensGEP();
}

void InscrireUnitesDuNoyau()
{
    // Once: a second call would register every step again.
    static bool inscrites = false;
    if (inscrites)
        return;
    inscrites = true;
    GarderLaMemoireLiberee();
    InscrireClassesDuFramework();
    InscrireNoyauDeFichier();
    InscrireParametres();
    InscrireModele();
    InscrireEnregistrements();
    InscrireCours();
    InscrirePrevisions();
    InscrireTablesGEP();
}
