/*
 * Checks that the program's start-up has filled its hook structs, step registries, tables and
 * class registries. Snapshot functions turn each hook or registration into a CrochetVu, a text
 * name with a filled flag. The first test strikes those names off a copy of InstallesPlusTard: a
 * filled entry must be absent from that list and an empty one present. The second compares the
 * step lists with their registries' counts and ties cascades to declared tables; the third looks
 * classes up by name. No test calls the start-up itself: they read the state they find, so it must
 * have run before them.
 */
#include "datafile/ApresChargement.h"
#include "datafile/BaseUtilisateurs.h"
#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/FichiersBase.h"
#include "datafile/AncienFormat.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/articles/ChampsTypes.h"
#include "datafile/TableauIndices.h"
#include "datafile/articles/ArrayOfBooleen.h"
#include "datafile/articles/ArticlePersistant.h"
#include "datafile/articles/ArticleReseau.h"
#include "datafile/articles/Base.h"
#include "datafile/articles/ChampReference.h"
#include "datafile/articles/ChampsObjets.h"
#include "datafile/articles/Ident.h"
#include "datafile/articles/IdentificationReseau.h"
#include "datafile/articles/ParametreReferenceArticle.h"
#include "datafile/articles/ParametresPublies.h"
#include "datafile/articles/ParametresTypes.h"
#include "datafile/articles/Table.h"
#include "framework/base/Arbre.h"
#include "framework/base/Erreur.h"
#include "framework/base/ErreurStatut.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayOfArrayOfTypeValeur.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfClasses.h"
#include "framework/containers/ArrayOfDomaine.h"
#include "framework/containers/ArrayOfDouble.h"
#include "framework/containers/ArrayOfDuree.h"
#include "framework/containers/ArrayOfInt64.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/ArrayOfObject.h"
#include "framework/containers/ArrayOfReal.h"
#include "framework/containers/ArrayOfSingle.h"
#include "framework/containers/ArrayOfString.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayOfTypeValeur.h"
#include "framework/containers/ArrayOfWideString.h"
#include "framework/containers/ParametreInterface.h"
#include "framework/files/Codage.h"
#include "framework/services/ProprietesPubliees.h"
#include "datafile/articles/ReferentielHooks.h"
#include "forecast/WinModalite.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LiensGEP.h"
#include "model/courses/FusionCours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/WinAffRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/ConversionClasses.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/ResponsablesEleves.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "framework/containers/ArticleModelHooks.h"
#include "framework/time/OutilDuree.h"
#include "framework/translation/TableTraductions.h"
#include "model/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Quinzaines.h"
#include "model/records/PaysLieuxGEP.h"
#include "model/records/Eleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/Professeurs.h"
#include "settings/DemiPension.h"
#include "settings/FluxInfosBase.h"
#include "model/records/Salles.h"
#include "model/records/PermutationGroupes.h"
#include "model/records/WinEquipePedagogique.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "support/BaseDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Overload for a hook that is a list. A std::vector has no conversion to bool, so the general
// template below could not compile for one; overload resolution takes this version because it is
// the more specialized of the two. Both templates have to stand above the functions that use
// CROCHET, since those are ordinary functions and see only the names declared before them.
template <class T>
bool Rempli(const std::vector<T>& liste)
{
    // Filled means at least one element. The elements themselves are not examined and their number
    // is not reported: zero entries give false, one gives true, and a second unit adding itself to
    // the same list changes nothing in the result. A vector holding a single empty std::function
    // would therefore count as filled.
    return !liste.empty();
}
// The case for a hook that is not a vector: a callback or a pointer, or whatever else converts to
// bool. The hook is taken by const reference, so reading its state neither copies it nor calls it.
// A hook member of a type with no conversion to bool needs an overload of its own here, as the
// vector has, or its CROCHET line will not compile.
template <class T>
bool Rempli(const T& crochet)
{
    // The cast is spelled out because a class such as std::function has an explicit operator bool:
    // a plain return of the hook would be refused by the compiler. A null pointer or an empty
    // function gives false. A true result says only that something was put in place; the callback
    // is not run, so what it does is outside these tests.
    return static_cast<bool>(crochet);
}

// One line of the snapshot, common to hooks, steps, readers, cascades and tables, so that a single
// loop can judge them all. Nom is the key that is looked up in InstallesPlusTard and must match it
// character for character, parentheses and namespace prefix included. It is an aggregate filled by
// position, the name first and then the flag; the braces in the push_back calls below depend on
// that order.
struct CrochetVu {
    std::string Nom;
    // The state at the moment the entry was built: a copied bool, not a link to the hook, so a
    // hook filled later does not change it. The member has the same name as the Rempli templates
    // above; they do not clash, because the macro uses the name inside free functions, where it
    // can only mean the templates.
    bool Rempli;
};

// Writes the name and the state from the same tokens, so the two cannot drift apart.
// CROCHET(CrochetsDApresChargement(), Colonnes.Chercher) gives the name
// "CrochetsDApresChargement().Colonnes.Chercher" and tests that very member; a path with dots
// works because it is simply placed after the accessor. The accessor is part of the name for a
// reason: InvaliderDureesCours exists in both CrochetsDeLaFusion() and
// CrochetsDesOperationsCours(), and the two wait for different subsystems.
#define CROCHET(acces, membre) CrochetVu{#acces "." #membre, Rempli(acces.membre)}

// Every hook member of the core, as the start-ups of the core and of the interface left it.
std::vector<CrochetVu> CrochetsApresDemarrage()
{
    // One line per member, written by hand: a member added to one of these structs needs its line
    // here, while a member removed or renamed stops the compilation. Order has no effect, since
    // entries are matched by name, and some structs come back further down (CrochetsDesSalles(),
    // CrochetsDesEtatsCours()), so search the whole list before adding. Each member goes in once:
    // for a waiting hook, the first copy would use up its entry in the waiting list and the second
    // would be reported as empty without a reason.
    return {
        CROCHET(CrochetsDApresChargement(), ModeVieScolaire),
        CROCHET(CrochetsDApresChargement(), NiveauxProposes),
        CROCHET(CrochetsDApresChargement(), ExportSolvanePropose),
        CROCHET(CrochetsDApresChargement(), EchangeSTSWebPropose),
        CROCHET(CrochetsDApresChargement(), OptionPremierEtablissement),
        CROCHET(CrochetsDApresChargement(), ToucheRetourArriere),
        CROCHET(CrochetsDApresChargement(), CheminAffichage),
        CROCHET(CrochetsDApresChargement(), FixerAffichageDOuverture),
        CROCHET(CrochetsDApresChargement(), MarquerBaseModifiee),
        CROCHET(CrochetsDApresChargement(), Colonnes.Chercher),
        CROCHET(CrochetsDApresChargement(), Colonnes.Ecrire),
        CROCHET(CrochetsDApresChargement(), Precisions.PourChaqueCoursOrdinaire),
        CROCHET(CrochetsDApresChargement(), Precisions.NomsGroupesEnDouble),
        CROCHET(CrochetsDApresChargement(), Precisions.Corriger),
        CROCHET(CrochetsDApresChargement(), Precisions.Extraire),
        CROCHET(CrochetsDesUtilisateurs(), ApresUtilisateursPredefinis),
        CROCHET(CrochetsDesUtilisateurs(), ApresGroupeAdministration),
        CROCHET(EtapesDuChargement(), ReevaluerApresChangementQuinzaines),
        CROCHET(EtapesDuChargement(), LireEnteteAncien),
        CROCHET(EtapesDuChargement(), AncienneBaseAutoriseConsultation),
        CROCHET(EtapesDuChargement(), LireComptesAncienFormat),
        CROCHET(EtapesDuChargement(), LireSuiteEnteteAncien),
        CROCHET(CrochetsDesParametresBase(), EcrireBloc),
        CROCHET(CrochetsDesParametresBase(), LireBloc),
        CROCHET(CrochetsDesParametresBase(), NouvelleBase),
        CROCHET(CrochetsDesParametresBase(), MotDePasseConsultationDemande),
        CROCHET(CrochetsDesParametresBase(), ModeConsultationDuMotDePasse),
        CROCHET(CrochetsDeLaBase(), ApresCreation),
        CROCHET(CrochetsDeLaBase(), AvantDestruction),
        CROCHET(CrochetsDeLaBase(), ApresChargement),
        CROCHET(CrochetsDeLaBase(), AvantDupliquer),
        CROCHET(CrochetsDeLaBase(), ApresDupliquer),
        CROCHET(CrochetsDeLaBase(), AvantLiberer),
        CROCHET(CrochetsDeLaBase(), ApresLiberer),
        CROCHET(CrochetsDeLaBase(), AvantRestaurer),
        CROCHET(CrochetsDeLaBase(), ApresRestaurer),
        CROCHET(CrochetsDeLaBase(), DebutPhase),
        CROCHET(CrochetsDeLaBase(), FinPhase),
        CROCHET(CrochetsDeLaBase(), UtilisateurSuperviseur),
        CROCHET(CrochetsDeLaBase(), RapportChargement),
        CROCHET(CrochetsDeLaPompeMessages(), Avant),
        CROCHET(CrochetsDeLaPompeMessages(), Pompe),
        CROCHET(CrochetsDeLaPompeMessages(), Apres),
        CROCHET(CrochetsDeLaPompeMessages(), ActivationPremiereInstance),
        CROCHET(CrochetsOuverture(), ConfirmerModeOuverture),
        CROCHET(CrochetsOuverture(), SaisirMotDePasseConsultation),
        CROCHET(CrochetsOuverture(), ToucheMajEnfoncee),
        CROCHET(CrochetsOuverture(), AfficherPanneauDemarrage),
        CROCHET(CrochetsOuverture(), ActualiserApresOuverture),
        CROCHET(CrochetsOuverture(), EffacerEcranPrincipal),
        CROCHET(CrochetsOuverture(), ActualiserTitre),
        CROCHET(CrochetsOuverture(), ActualiserMenu),
        CROCHET(CrochetsOuverture(), ChoisirFichierEnregistrement),
        CROCHET(CrochetsOuverture(), SelectionnerUtilisateurCourant),
        CROCHET(CrochetsOuverture(), EnseignantConnecte),
        CROCHET(CrochetsOuverture(), ConsultationAutorisee),
        CROCHET(CrochetsOuverture(), FusionEnCours),
        CROCHET(CrochetsOuverture(), AjusterGestionEleves),
        CROCHET(CrochetsOuverture(), DefautsNouvelleBase),
        CROCHET(CrochetsOuverture(), LecteurAmovible),
        CROCHET(CrochetsDeLaSauvegardeAutomatique(), Defauts),
        CROCHET(CrochetsDeLaSauvegardeAutomatique(), Suspendre),
        CROCHET(CrochetsDeLaSauvegardeAutomatique(), Reprendre),
        CROCHET(CrochetsDeLaSauvegardeAutomatique(), ConfirmerEnregistrementDansArchives),
        CROCHET(CrochetsDesLiensGEP(), RecalerCorrespondancesGEPDuCours),
        CROCHET(CrochetsDesLiensGEP(), SupprimerCorrespondanceRessource),
        CROCHET(CrochetsDesLiensGEP(), CoursHorsProgrammeMEF),
        CROCHET(CrochetsDesLiensGEP(), MatiereAuProgrammeMEFDeLaClasse),
        CROCHET(CrochetsDesLiensGEP(), UtiliserProgrammeGEP),
        CROCHET(CrochetsDuTransfert(), Etablissements.DeRang),
        CROCHET(CrochetsDuTransfert(), Etablissements.Rang),
        CROCHET(CrochetsDuTransfert(), Etablissements.FixerRang),
        CROCHET(CrochetsDuTransfert(), Etablissements.LibelleGenre),
        CROCHET(CrochetsDuTransfert(), Etablissements.Nom),
        CROCHET(CrochetsDuTransfert(), Etablissements.Numero),
        CROCHET(CrochetsDuTransfert(), Etablissements.Date),
        CROCHET(CrochetsDuTransfert(), Etablissements.FixerDate),
        CROCHET(CrochetsDuTransfert(), Etablissements.Supprimer),
        CROCHET(CrochetsDuTransfert(), Etablissements.RendreCourant),
        CROCHET(CrochetsDuTransfert(), Etablissements.OptionPremierEtablissement),
        CROCHET(CrochetsDuTransfert(), Etablissements.ParametreOptionPremierEtablissement),
        CROCHET(CrochetsDuTransfert(), DivisionsGEP.Enregistrements),
        CROCHET(CrochetsDuTransfert(), DivisionsGEP.Etablissement),
        CROCHET(CrochetsDuTransfert(), DivisionsGEP.Rattacher),
        CROCHET(CrochetsDuTransfert(), DivisionsGEP.Supprimer),
        CROCHET(CrochetsDuTransfert(), GroupesGEP.Enregistrements),
        CROCHET(CrochetsDuTransfert(), GroupesGEP.Etablissement),
        CROCHET(CrochetsDuTransfert(), GroupesGEP.Rattacher),
        CROCHET(CrochetsDuTransfert(), GroupesGEP.Supprimer),
        CROCHET(CrochetsDuTransfert(), MatieresGEP.Enregistrements),
        CROCHET(CrochetsDuTransfert(), MatieresGEP.Etablissement),
        CROCHET(CrochetsDuTransfert(), MatieresGEP.Rattacher),
        CROCHET(CrochetsDuTransfert(), MatieresGEP.Supprimer),
        CROCHET(CrochetsDuTransfert(), MatieresGEP.Code),
        CROCHET(CrochetsDuTransfert(), MatieresGEP.FixerCode),
        CROCHET(CrochetsDuTransfert(), MatieresGEP.ChercherParCode),
        CROCHET(CrochetsDuTransfert(), MatieresGEP.RedirigerReferences),
        CROCHET(CrochetsDuTransfert(), ProfesseursGEP.Enregistrements),
        CROCHET(CrochetsDuTransfert(), ProfesseursGEP.Etablissement),
        CROCHET(CrochetsDuTransfert(), ProfesseursGEP.Rattacher),
        CROCHET(CrochetsDuTransfert(), ProfesseursGEP.Supprimer),
        CROCHET(CrochetsDuTransfert(), ProfesseursGEP.Nom),
        CROCHET(CrochetsDuTransfert(), ProfesseursGEP.ChercherParNom),
        CROCHET(CrochetsDuTransfert(), ProfesseursGEP.RedirigerReferences),
        CROCHET(CrochetsDuTransfert(), ServicesGEP.Enregistrements),
        CROCHET(CrochetsDuTransfert(), ServicesGEP.Etablissement),
        CROCHET(CrochetsDuTransfert(), ServicesGEP.Rattacher),
        CROCHET(CrochetsDuTransfert(), ServicesGEP.Supprimer),
        CROCHET(CrochetsDuTransfert(), Classes.Enregistrements),
        CROCHET(CrochetsDuTransfert(), Classes.Etablissement),
        CROCHET(CrochetsDuTransfert(), Classes.Rattacher),
        CROCHET(CrochetsDuTransfert(), Classes.Supprimer),
        CROCHET(CrochetsDuTransfert(), AfficherMessageAvecChoix),
        CROCHET(CrochetsDesValeursDerivees(), ArticlesAtteints),
        CROCHET(CrochetsDuReferentiel(), EnregistrerClasse),
        CROCHET(CrochetsDuReferentiel(), ChampsPublies),
        CROCHET(CrochetsDuReferentiel(), CreerInfosAccesPourChamp),
        CROCHET(CrochetsDuReferentiel(), InfosAccesModifiees),
        CROCHET(CrochetsDuReferentiel(), EnregistrerTable),
        CROCHET(CrochetsDuReferentiel(), RetirerTable),
        CROCHET(CrochetsDuReferentiel(), ArticlesReferencant),
        CROCHET(CrochetsDuReferentiel(), TesterSuppression),
        CROCHET(CrochetsDuMessage(), AfficherMessage),
        CROCHET(CrochetsDuMessage(), AfficherMessageParDefaut),
        CROCHET(cadre::CrochetsDuCadreTables(), SemainesSelectionnees),
        CROCHET(cadre::CrochetsDuCadreTables(), SemainesExtraction),
        CROCHET(cadre::CrochetsDuCadreTables(), ModeConsultation),
        CROCHET(cadre::CrochetsDuCadreTables(), ActualiserAffichages),
        CROCHET(cadre::CrochetsDuCadreTables(), TracerAbandon),
        CROCHET(CrochetsDesProfesseurs(), ProfesseurGEPDIdent),
        CROCHET(CrochetsDesProfesseurs(), LierProfesseurAProfesseurGEP),
        CROCHET(CrochetsDesProfesseurs(), MettreAJourProfesseurCourant),
        CROCHET(CrochetsDesProfesseurs(), AppliquerDisponibilitesParDefautCourante),
        CROCHET(CrochetsDesProfesseurs(), RafraichirStatistiquesProfesseurs),
        CROCHET(CrochetsDesProfesseurs(), SupprimerStatistiquesProfesseur),
        CROCHET(CrochetsDesProfesseurs(), DisciplineProfesseurModifiee),
        CROCHET(CrochetsDesModalitesGEP(), ModaliteGEPDIdent),
        CROCHET(CrochetsDesModalitesGEP(), IdentModaliteGEP),
        CROCHET(CrochetsDesModalitesGEP(), CoEnseignement),
        CROCHET(CrochetsDesModalitesGEP(), Tracer),
        CROCHET(CrochetsDesDisciplinesGEP(), DisciplineGEPDIdent),
        CROCHET(CrochetsDesDisciplinesGEP(), IdentDisciplineGEP),
        CROCHET(CrochetsDesDisciplinesGEP(), Code),
        CROCHET(CrochetsDesDisciplinesGEP(), MarquerTraitee),
        CROCHET(CrochetsDesDisciplinesGEP(), Tracer),
        CROCHET(CrochetsDesClassesDesPartitions(), ClasseDIdent),
        CROCHET(CrochetsDesClassesDesPartitions(), IdentClasse),
        CROCHET(CrochetsDesClassesDesPartitions(), ClasseSansNom),
        CROCHET(CrochetsDesClassesDesPartitions(), Nom),
        CROCHET(CrochetsDesClassesDesPartitions(), Tracer),
        CROCHET(CrochetsDesRelationsPartiesDeClasse(), NombreDElevesCommuns),
        CROCHET(CrochetsDesRelationsRessourceEleve(), RetirerEleveDuConseil),
        CROCHET(CrochetsDesMatieres(), NomenclatureDIdent),
        CROCHET(CrochetsDesMatieres(), IdentNomenclature),
        CROCHET(CrochetsDesMatieres(), TracerNomenclature),
        CROCHET(CrochetsDesMatieres(), EffectifParGroupeParDefaut),
        CROCHET(CrochetsDesMatieres(), MatiereGEPDIdent),
        CROCHET(CrochetsDesMatieres(), CreerRelationMatiereMatiereGEP),
        CROCHET(CrochetsDesMatieres(), AjouterRelationMatiereMatiereGEPAncienne),
        CROCHET(CrochetsDesMatieres(), EffectifParGroupeChange),
        CROCHET(CrochetsDesMatieres(), DisciplineChangee),
        CROCHET(CrochetsDeLaTableCours(), Handle),
        CROCHET(CrochetsExternesDeLaTableCours(), PresidentConseilDIdent),
        CROCHET(CrochetsExternesDeLaTableCours(), IdentPresidentConseil),
        CROCHET(CrochetsExternesDeLaTableCours(), ImpressionMonoBlocPossible),
        CROCHET(CrochetsExternesDeLaTableCours(), ApresPonderation),
        CROCHET(CrochetsExternesDeLaTableCours(), ApresCalendrier),
        CROCHET(CrochetsExternesDeLaTableCours(), ApresEtatNonPlace),
        CROCHET(CrochetsExternesDeLaTableCours(), AlternanceEffective),
        CROCHET(CrochetsExternesDeLaTableCours(), RetirerCoursDesSemaines),
        CROCHET(CrochetsDuMasqueCours(), OccupationABRessource),
        CROCHET(CrochetsDesSemainesCours(), CoursAnnuleOuRemplaceDansSemaines),
        CROCHET(CrochetsDesSemainesCours(), ProfesseurAbsentALaPlace),
        CROCHET(CrochetsDesRoutinesCours(), EstRemplacantDe),
        CROCHET(CrochetsDesRoutinesCours(), TransfererSemainesCours),
        CROCHET(CrochetsDesRoutinesCours(), RetirerViolationsSurSemaines),
        CROCHET(CrochetsDesRoutinesCours(), CopierViolationsDuCours),
        CROCHET(CrochetsDuParcoursRessources(), Table),
        CROCHET(CrochetsDuParcoursRessources(), ComposantesDuGroupeCourant),
        CROCHET(CrochetsDuParcoursRessources(), GroupesContenant),
        CROCHET(CrochetsDuParcoursRessources(), PartiesDeClasseCourante),
        CROCHET(CrochetsDuParcoursRessources(), ClasseDeLaPartieCourante),
        CROCHET(CrochetsDuParcoursRessources(), PartiesLiees),
        CROCHET(CrochetsDesRelationsCoursRessource(), SupprimerPrecisionsDeRelation),
        CROCHET(CrochetsDesRelationsCoursRessource(), SupprimerSaisiesPrecisionDeRelation),
        CROCHET(CrochetsDesRelationsCoursRessource(), SignalerChangementMatiere),
        CROCHET(CrochetsDesRelationsCoursRessource(), PrecisionsDe),
        CROCHET(CrochetsDesRelationsCoursRessource(), SupprimerPrecision),
        CROCHET(CrochetsDesRelationsCoursRessource(), CreerPrecision),
        CROCHET(CrochetsDesRelationsCoursRessource(), RessourceImpliquee),
        CROCHET(CrochetsDeLaVerificationCours(), ConseilDuCoursCourantExiste),
        CROCHET(CrochetsDeLaVerificationCours(), SubstitutNonConforme),
        CROCHET(CrochetsDeLaVerificationCours(), NomGroupeGEPCours),
        CROCHET(CrochetsDeLaVerificationCours(), RegenererSeances),
        CROCHET(CrochetsDeLaVerificationCours(), PlacerCoursCourant),
        CROCHET(CrochetsDeLaVerificationCours(), TracerPonderation),
        CROCHET(CrochetsDeLaVerificationCours(), TracerModalite),
        CROCHET(CrochetsDeLaVerificationCours(), TracerPresident),
        CROCHET(CrochetsDeLEmploiDuTempsParSemaine(), Recalculer),
        CROCHET(CrochetsDeLEmploiDuTempsParSemaine(), TransfererCours),
        CROCHET(CrochetsDesEtatsCours(), ListerCoursDeRelationsMatiere),
        CROCHET(CrochetsDesEtatsCours(), NombreRessourcesDeGenre),
        CROCHET(CrochetsDesEtatsCours(), RelationPartielle),
        CROCHET(CrochetsDesEtatsCours(), PrecisionsOuRelationsPropres),
        CROCHET(CrochetsDesEtatsCours(), FixerModeRepartition),
        CROCHET(CrochetsDesEtatsCours(), ReinitialiserPrecisions),
        CROCHET(CrochetsDesEtatsCours(), ComptesParPeriode),
        CROCHET(CrochetsDesEtatsCours(), RessourcesNonAttribuees),
        CROCHET(CrochetsDesEtatsCours(), CalendrierModifieFamille),
        CROCHET(CrochetsDesEtatsCours(), RelationsProfesseursDisjointes),
        CROCHET(CrochetsDesEtatsCours(), ClassesHorsGroupeUnique),
        CROCHET(CrochetsDesEtatsCours(), SemainesEffectives),
        CROCHET(CrochetsDesEtatsCours(), SeuilRaisonEchec),
        CROCHET(CrochetsDesEtatsCours(), RemplacerAlternanceHorsCours),
        CROCHET(CrochetsDuContexteCours(), CreerOccupations),
        CROCHET(CrochetsDuContexteCours(), LibererOccupations),
        CROCHET(CrochetsDuContexteCours(), LibererOccupationNoeud),
        CROCHET(CrochetsDuContexteCours(), Preparer),
        CROCHET(CrochetsDuContexteCours(), DureeParDefaut),
        CROCHET(CrochetsDuContexteCours(), ModeFicheCours),
        CROCHET(CrochetsDuContexteCours(), DerniereRessourceVue),
        CROCHET(CrochetsDuContexteCours(), GenreVue),
        CROCHET(CrochetsDesTextesCours(), CalculVisible),
        CROCHET(CrochetsDesTextesCours(), ReevaluerCoursMarque),
        CROCHET(CrochetsDesTextesCours(), CodeModalite),
        CROCHET(CrochetsDesTextesCours(), LibellePonderation),
        CROCHET(CrochetsDesTextesCours(), NomGroupeGEPCours),
        CROCHET(CrochetsDesTextesCours(), NomPresidentConseil),
        CROCHET(CrochetsDesTextesCours(), AvecCodesMatieres),
        CROCHET(CrochetsDeAffRessource(), Selection),
        CROCHET(CrochetsDeAffRessource(), ProfesseurRenomme),
        CROCHET(CrochetsDesEtatsCours(), CoursDEtablissement),
        CROCHET(CrochetsDesOperationsCours(), SupprimerSeanceCourante),
        CROCHET(CrochetsDesOperationsCours(), CoursPlacable),
        CROCHET(CrochetsDesOperationsCours(), FixerOptionStricte),
        CROCHET(CrochetsDesOperationsCours(), RecalculerOccupationCours),
        CROCHET(CrochetsDesOperationsCours(), SupprimerSeances),
        CROCHET(CrochetsDesOperationsCours(), EtatSeanceCourante),
        CROCHET(CrochetsDesOperationsCours(), ControleCoursCourantAvantCalcul),
        CROCHET(CrochetsDesOperationsCours(), PlacerCoursCourant),
        CROCHET(CrochetsDesOperationsCours(), RecalculerDonneesContraintes),
        CROCHET(CrochetsDesOperationsCours(), OccupationABProfesseur),
        CROCHET(CrochetsDesOperationsCours(), InvaliderDureesCours),
        CROCHET(CrochetsDesOperationsCours(), CalculerCoursDansDomaine),
        CROCHET(CrochetsDesOperationsCours(), FixerVerificateur),
        CROCHET(CrochetsDesOperationsCours(), MettreAJourClesDeTriCours),
        CROCHET(CrochetsDesOperationsCours(), ClesDeTriSurColonne),
        CROCHET(CrochetsDesOperationsCours(), SuspendreListeCours),
        CROCHET(CrochetsDesOperationsCours(), ReprendreListeCours),
        CROCHET(CrochetsDesOperationsCours(), ModeRepartitionValide),
        CROCHET(CrochetsDesOperationsCours(), AjusterRelationSemaineAB),
        CROCHET(CrochetsDesOperationsCours(), MettreAJourRemplacementsCours),
        CROCHET(CrochetsDesOperationsCours(), DecalerLiensEtAnnulations),
        CROCHET(CrochetsDesOperationsCours(), SupprimerToutesLesAnnulations),
        CROCHET(CrochetsDesOperationsCours(), NoterModificationRessourcesDuCours),
        CROCHET(CrochetsDesOperationsCours(), RecalculerSessionsGenees),
        CROCHET(CrochetsDesOperationsCours(), SupprimerConseilDuCours),
        CROCHET(CrochetsDesOperationsCours(), CopierRelationsServiceGEP),
        CROCHET(CrochetsDesOperationsCours(), CopierPrecisionsDeRelation),
        CROCHET(CrochetsDesOperationsCours(), CopierSaisiesPrecision),
        CROCHET(CrochetsDesOperationsCours(), NombreRessourcesPrecision),
        CROCHET(CrochetsDesOperationsCours(), FixerNombreRessourcesPrecision),
        CROCHET(CrochetsDesOperationsCours(), ChangerGenrePrecision),
        CROCHET(CrochetsDesOperationsCours(), PartDuProfesseur),
        CROCHET(CrochetsDesOperationsCours(), LibellePonderation),
        CROCHET(CrochetsDeLaPatience(), Executer),
        CROCHET(CrochetsDeLaPatience(), ExecuterAvecDonnee),
        CROCHET(CrochetsDeLaPatience(), Executer2),
        CROCHET(CrochetsDeLaPatience(), Executer2AvecDonnee),
        CROCHET(CrochetsDeLaPatience(), Executer2Methode),
        CROCHET(CrochetsDeLaPatience(), Executer2MethodeAvecDonnee),
        CROCHET(CrochetsDeLaPatience(), CreerPatience),
        CROCHET(CrochetsDesModifications(), DebutSectionReseau),
        CROCHET(CrochetsDesModifications(), FinSectionReseau),
        CROCHET(CrochetsDesModifications(), MarquerModifiee),
        CROCHET(CrochetsDuModeleArticles(), ClasseArticle),
        CROCHET(CrochetsDuModeleArticles(), TracerTable),
        CROCHET(CrochetsDuModeleArticles(), TracerArticle),
        CROCHET(CrochetsDuModeleArticles(), TexteArticle),
        CROCHET(CrochetsDuModeleArticles(), ComparerArticles),
        CROCHET(CrochetsDuModeleArticles(), BaseDestinationDeContexte),
        CROCHET(CrochetsDuModeleArticles(), ClasseArticlesDeTable),
        CROCHET(CrochetsDuModeleArticles(), TableDeClasse),
        CROCHET(CrochetsDeLOutilDuree(), PasDeLaBase),
        CROCHET(CrochetsDeLaFusion(), ChoisirFichier),
        CROCHET(CrochetsDeLaFusion(), OuvrirBase),
        CROCHET(CrochetsDeLaFusion(), FermerBase),
        CROCHET(CrochetsDeLaFusion(), LireVerificateurActif),
        CROCHET(CrochetsDeLaFusion(), FixerVerificateurActif),
        CROCHET(CrochetsDeLaFusion(), LireSemainesAffichees),
        CROCHET(CrochetsDeLaFusion(), FixerSemainesAffichees),
        CROCHET(CrochetsDeLaFusion(), RecalculerPairesSemaines),
        CROCHET(CrochetsDeLaFusion(), AjouterCompteurCours),
        CROCHET(CrochetsDeLaFusion(), InvaliderDureesCours),
        CROCHET(CrochetsDeLaFusion(), AfficherListeCours),
        CROCHET(CrochetsDeLaFusion(), RecalculerCalendriers),
        CROCHET(CrochetsDeLaFusion(), ModeVieScolaire),
        CROCHET(CrochetsDeLaFusion(), ChoisirOptions),
        CROCHET(CrochetsDeLaFusion(), CreerRapportFusion),
        CROCHET(CrochetsDeLaFusion(), AfficherRapportFusion),
        CROCHET(CrochetsDeLaFusion(), LibererRapportFusion),
        CROCHET(CrochetsDeLaFusion(), ConvertirParametresBase),
        CROCHET(CrochetsDeLaFusion(), AbsencesPresentes),
        CROCHET(CrochetsDeLaFusion(), AmenagementsPresents),
        CROCHET(CrochetsDeLaFusion(), SessionsConseils),
        CROCHET(CrochetsDeLaFusion(), SessionsRencontres),
        CROCHET(CrochetsDeLaFusion(), CoursSource),
        CROCHET(CrochetsDeLaFusion(), ContexteTranslationCours),
        CROCHET(CrochetsDeLaFusion(), LireCours),
        CROCHET(CrochetsDeLaFusion(), SeparerFilsFusionnes),
        CROCHET(CrochetsDeLaFusionCours(), SessionDuConseil),
        CROCHET(CrochetsDeLaFusionCours(), ConvertirPlaceConseil),
        CROCHET(CrochetsDeLaConversionClasses(), ConseilsCrees),
        CROCHET(CrochetsDeLaConversionClasses(), OccupationsCompatibles),
        CROCHET(CrochetsDeLaConversionClasses(), MettreAJourCorrespondanceGEP),
        CROCHET(CrochetsDeLaConversionClasses(), ChangerGenrePrecisions),
        CROCHET(CrochetsDeLaConversionClasses(), StatistiquesClasses),
        CROCHET(CrochetsDeLaConversionClasses(), ApresConversion),
        CROCHET(CrochetsDeLaFusion(), DebutReplacement),
        CROCHET(CrochetsDeLaFusion(), FinReplacement),
        CROCHET(CrochetsDeLaFusion(), FixerMaintenuEnPlace),
        CROCHET(CrochetsDeLaFusion(), PeutEtrePlace),
        CROCHET(CrochetsDeLaFusion(), Placer),
        CROCHET(CrochetsDeLaFusion(), Deplacer),
        CROCHET(CrochetsDeLaFusion(), TropDeCombinaisons),
        CROCHET(CrochetsDeLaFusion(), PlacerHebdomadaire),
        CROCHET(CrochetsDeLaFusion(), RetirerHebdomadaire),
        CROCHET(CrochetsDeLaFusion(), ReconstruireOccupationAnnuelle),
        CROCHET(CrochetsDeLaFusion(), RafraichirRelationsClassesMatieres),
        CROCHET(CrochetsDeLaFusion(), AppliquerToutesLesAbsences),
        CROCHET(CrochetsDeLaFusion(), ActualiserCours),
        CROCHET(CrochetsDeLaFusion(), CalculerCoursDansDomaine),
        CROCHET(CrochetsDeLaFusion(), PartitionnerPartiesClasses),
        CROCHET(CrochetsDeLaFusion(), RecalculerStatistiques),
        CROCHET(CrochetsDeLaFusion(), ReconstruireEffectifsCalcules),
        CROCHET(CrochetsDeLaFusion(), RecalculerCoursGenantConseils),
        CROCHET(CrochetsDeLaFusion(), RecalculerTrajetsSites),
        CROCHET(CrochetsDeLaFusion(), RafraichirAbsencesProfesseurs),
        CROCHET(CrochetsDeLaFusion(), ReevaluerCoursComplexe),
        CROCHET(CrochetsDeLaFusion(), PlacesRelacheesARecalculer),
        CROCHET(CrochetsDeLaFusion(), RecalculerPlacesRelachees),
        CROCHET(CrochetsDeLaFusion(), TrierListes),
        CROCHET(CrochetsDeLAnneeScolaire(), AbsencesHorsSemaines),
        CROCHET(CrochetsDeLAnneeScolaire(), ConseilsHorsDates),
        CROCHET(CrochetsDeLAnneeScolaire(), SessionsPartielles),
        CROCHET(CrochetsDeLAnneeScolaire(), Dialogue),
        CROCHET(CrochetsDeLAnneeScolaire(), SousFenetreAttente),
        CROCHET(CrochetsDeLAnneeScolaire(), RafraichirDomainesSemaines),
        CROCHET(CrochetsDeLAnneeScolaire(), CalculerSemainesAnnee),
        CROCHET(CrochetsDeLAnneeScolaire(), ApresChangementDates),
        CROCHET(CrochetsDesCalendriers(), CalendrierExiste),
        CROCHET(CrochetsDesCalendriers(), IdentDeCalendrier),
        CROCHET(CrochetsDesCalendriers(), CalendrierDIdent),
        CROCHET(CrochetsDesCalendriers(), LibelleCalendrier),
        CROCHET(CrochetsDesCalendriers(), ModeleCalendrier),
        CROCHET(CrochetsDesCalendriers(), CalendrierDeRang),
        CROCHET(CrochetsDesCalendriers(), RangCalendrier),
        CROCHET(CrochetsDesCalendriers(), NombreDeCalendriers),
        CROCHET(CrochetsDesCalendriers(), CalendrierCourant),
        CROCHET(CrochetsDesCalendriers(), TracerCalendrier),
        CROCHET(CrochetsDesCalendriers(), ExisteCalendrierTrimestriel),
        CROCHET(CrochetsDesCalendriers(), ExisteCalendrierSemestriel),
        CROCHET(CrochetsDesCalendriers(), TexteChoixFrequence),
        CROCHET(CrochetsDesCalendriers(), SupprimerTousLesCalendriers),
        CROCHET(CrochetsDesCours(), RemplacerAlternanceDesCours),
        CROCHET(CrochetsDesCours(), RemplacerAlternanceCoursDuCalendrier),
        CROCHET(CrochetsDesCours(), RecalculerCoursAlternance),
        CROCHET(CrochetsDesCours(), AlternanceSurCalendrierCloture),
        CROCHET(CrochetsDesCours(), RetirerPeriodeDesSessions),
        CROCHET(CrochetsDesCours(), OuvrirSemainesCalendriers),
        CROCHET(CrochetsDesCours(), RestaurerSemainesCalendriers),
        CROCHET(CrochetsDesCours(), RafraichirPeriodeCourante),
        CROCHET(CrochetsDesDomaines(), SemainesImposeesParAffichage),
        CROCHET(CrochetsDesDomaines(), ChangerDomaineAffichage),
        CROCHET(CrochetsDesDomaines(), MettreAJourChoixPeriodes),
        CROCHET(CrochetsDesCours(), RecalculerSemainesCoursDuCalendrier),
        CROCHET(CrochetsDesCours(), AlternanceCoursCourant),
        CROCHET(CrochetsDesCours(), AlternanceRelationCourante),
        CROCHET(CrochetsDesCours(), CalendrierCoursCourant),
        CROCHET(CrochetsDesCours(), SemainesCoursCourant),
        CROCHET(CrochetsDesCours(), SemainesRelationCourante),
        CROCHET(CrochetsDesCours(), RessourceCourante),
        CROCHET(CrochetsDesCours(), AlternanceDePrecision),
        CROCHET(CrochetsDesCours(), NombreSemainesCoursCourant),
        CROCHET(CrochetsDesCours(), DonnerCalendrierSansLibelle),
        CROCHET(CrochetsDesCours(), SemainesAnneeScolaire),
        CROCHET(CrochetsDesJoursFeries(), NombreArrangementsSousDates),
        CROCHET(CrochetsDesJoursFeries(), SupprimerArrangementsSousDates),
        CROCHET(CrochetsDesJoursFeries(), PlaceCalendaire),
        CROCHET(CrochetsDesQuinzaines(), ListerPeriodesSemainesAB),
        CROCHET(CrochetsDesQuinzaines(), DomaineSemainesPeriode),
        CROCHET(CrochetsDesQuinzaines(), SuivreDisponibilites),
        CROCHET(CrochetsDesQuinzaines(), RecalculerSemainesCoursFrequence),
        CROCHET(CrochetsDesQuinzaines(), CorrigerAlternancesCours),
        CROCHET(CrochetsDesQuinzaines(), ReevaluerApresChangementQuinzaine),
        CROCHET(CrochetsDesQuinzaines(), CoursAReverifierQuinzaine),
        CROCHET(CrochetsDesQuinzaines(), DeposerCoursQuinzaine),
        CROCHET(CrochetsDesQuinzaines(), AppliquerToutesLesAbsences),
        CROCHET(CrochetsDesQuinzaines(), SousFenetreAttente),
        CROCHET(CrochetsFluxInfosBase(), DeclarerTables),
        CROCHET(CrochetsFluxInfosBase(), NormaliserDatesAnnee),
        CROCHET(CrochetsFluxInfosBase(), PreparerCalendrierAbsences),
        CROCHET(CrochetsFluxInfosBase(), PreparerSemainesRemplacements),
        CROCHET(CrochetsFluxInfosBase(), NormaliserCriteresPlacement),
        CROCHET(CrochetsFluxInfosBase(), RelaxationAEcrire),
        CROCHET(CrochetsFluxInfosBase(), ChargerRelaxation),
        CROCHET(CrochetsFluxInfosBase(), ReinitialiserRelaxation),
        CROCHET(CrochetsFluxInfosBase(), ChargerEtablissementAncien),
        CROCHET(CrochetsFluxInfosBase(), ChargerValeurEtablissementAncienne),
        CROCHET(CrochetsFluxInfosBase(), MiseEnPlaceApresLecture),
        CROCHET(CrochetsFluxInfosBase(), SauverLogo),
        CROCHET(CrochetsFluxInfosBase(), ChargerLogo),
        CROCHET(CrochetsFluxInfosBase(), ViderLogo),
        CROCHET(CrochetsFluxInfosBase(), DossierArchivesVersionPrecedente),
        CROCHET(CrochetsFluxInfosBase(), DecoderMotDePasseAncien),
        CROCHET(CrochetsDesSites(), SitePropreDuCoursCourant),
        CROCHET(CrochetsDesSites(), ParcourirSallesDuCoursCourant),
        CROCHET(CrochetsDesSites(), SiteDeSalle),
        CROCHET(CrochetsDesSites(), SiteDuGroupeDeSalles),
        CROCHET(CrochetsDesSites(), ParcourirCoursDeRessource),
        CROCHET(CrochetsDesSites(), RetirerSiteDesCours),
        CROCHET(CrochetsDesSites(), DeplacerSallesDuSite),
        CROCHET(CrochetsDesSalles(), SalleGEPDIdent),
        CROCHET(CrochetsDesSalles(), IdentSalleGEP),
        CROCHET(CrochetsDesSalles(), TracerSalleGEP),
        CROCHET(CrochetsDesPaysLieuxGEP(), PaysDIdent),
        CROCHET(CrochetsDesPaysLieuxGEP(), IdentPays),
        CROCHET(CrochetsDesPaysLieuxGEP(), PaysExiste),
        CROCHET(CrochetsDesPaysLieuxGEP(), NomPays),
        CROCHET(CrochetsDesPaysLieuxGEP(), TracerPays),
        CROCHET(CrochetsDesPaysLieuxGEP(), LieuDIdent),
        CROCHET(CrochetsDesPaysLieuxGEP(), IdentLieu),
        CROCHET(CrochetsDesPaysLieuxGEP(), LieuExiste),
        CROCHET(CrochetsDesPaysLieuxGEP(), TracerLieu),
        CROCHET(CrochetsDesResponsables(), RenommerParticipantConseil),
        CROCHET(CrochetsDesResponsables(), CiviliteParticipantConseil),
        CROCHET(CrochetsDesEleves(), EleveGEPDIdent),
        CROCHET(CrochetsDesEleves(), IdentEleveGEP),
        CROCHET(CrochetsDesEleves(), EleveGEPExiste),
        CROCHET(CrochetsDesEleves(), NumeroDansEtablissementEleveGEP),
        CROCHET(CrochetsDesEleves(), TracerEleveGEP),
        CROCHET(CrochetsDesEleves(), EleveGEPCourant),
        CROCHET(CrochetsDesEleves(), MEFDIdent),
        CROCHET(CrochetsDesEleves(), IdentMEF),
        CROCHET(CrochetsDesEleves(), MEFExiste),
        CROCHET(CrochetsDesEleves(), MEFCourant),
        CROCHET(CrochetsDesEleves(), TracerMEF),
        CROCHET(CrochetsDesDonneesRessources(), ParcourirCoursDeRessource),
        CROCHET(CrochetsDesDonneesRessources(), ParcourirRessourcesDuCoursCourant),
        CROCHET(CrochetsDesDonneesRessources(), OccupationMaxProfesseur),
        CROCHET(CrochetsDesDonneesRessources(), ApresRecalculProfesseur),
        CROCHET(CrochetsDesDonneesRessources(), ListeARafraichir),
        CROCHET(CrochetsDesSalles(), SupprimerDisponibilites),
        CROCHET(CrochetsDesSalles(), CopierDisponibilitesDuGroupe),
        CROCHET(CrochetsDesSalles(), FusionnerDisponibilites),
        CROCHET(CrochetsDesSalles(), PlacesIndisponibles),
        CROCHET(CrochetsDesSalles(), SupprimerPriorites),
        CROCHET(CrochetsDesSalles(), MettreAJourPriorites),
        CROCHET(CrochetsDesSalles(), RemplirOccupation),
        CROCHET(CrochetsDesSalles(), ParcourirCoursDeSalle),
        CROCHET(CrochetsDeLEquipePedagogique(), ProfesseursPrecisionCours),
        CROCHET(CrochetsDeLaPermutationGroupes(), DupliquerCours),
        CROCHET(CrochetsDesPrioritesGroupesDeSalles(), RessourcesPrecisionRelationCourante),
        CROCHET(CrochetsDArchivage(), Horloge),
        CROCHET(CrochetsDArchivage(), ModeConsultation),
        CROCHET(CrochetsDArchivage(), MarquerBaseModifiee),
        CROCHET(CrochetsDArchivage(), EnregistrerCopieSous),
        CROCHET(CrochetsDArchivage(), EnregistrerCopieTemporaire),
        CROCHET(CrochetsDArchivage(), ExecuterSousPatience),
        CROCHET(CrochetsDArchivage(), AjouterUnDossierDArchivage),
        CROCHET(CrochetsDesEtablissements(), NomLogicielGestion),
        CROCHET(CrochetsDesRelationsDivisionMEFGEP(), DivisionGEPDeLaClasseCourante),
        CROCHET(CrochetsDesDivisionsGEP(), ProfesseurGEPDIdent),
        CROCHET(CrochetsDesDivisionsGEP(), IdentProfesseurGEP),
        CROCHET(CrochetsDesDivisionsGEP(), TracerProfesseurGEP),
        CROCHET(CrochetsDesDivisionsGEP(), ProfesseurGEPCourant),
        CROCHET(CrochetsDesDivisionsGEP(), RattacheeADivisionParente),
        CROCHET(CrochetsDesDivisionsGEP(), DivisionParente),
        CROCHET(CrochetsDesDivisionsGEP(), PartiesDeDivision),
        CROCHET(CrochetsDesDivisionsGEP(), DivisionsDuGroupeGEP),
        CROCHET(CrochetsDesDivisionsGEP(), UtiliseeParClasse),
        CROCHET(CrochetsDesDivisionsGEP(), NommerDansClasses),
        CROCHET(CrochetsDesClasses(), CalendrierModifie),
        CROCHET(CrochetsDesClasses(), NiveauModifie),
        CROCHET(CrochetsDesClasses(), DivisionGEPModifiee),
        CROCHET(CrochetsDesClasses(), ClasseCreee),
        CROCHET(CrochetsDesClasses(), CreerContraintesMatiere),
        CROCHET(CrochetsDesClasses(), CreerStatistiques),
        CROCHET(CrochetsDesClasses(), SupprimerStatistiques),
        CROCHET(CrochetsDeLAnneeScolaire(), JoursFeries),
        CROCHET(CrochetsDesFichiersBase(), Configuration.Lire),
        CROCHET(CrochetsDesFichiersBase(), Configuration.Ecrire),
        CROCHET(CrochetsDesFichiersBase(), Configuration.Defauts),
        CROCHET(CrochetsDesFichiersBase(), Avertir),
        CROCHET(CrochetsDesFichiersBase(), ChargerBaseCourante),
        CROCHET(CrochetsDeLaConversion(), MessageAvecCaseACocher),
        CROCHET(CrochetsDeLaConversion(), ParcoursNaturesSupport),
        CROCHET(CrochetsDeLAncienFormat(), AjoutNomenclature),
        CROCHET(CrochetsDeLaTraduction(), Journal),
        CROCHET(CrochetsDeLaDemiPension(), ParcoursCours),
        CROCHET(CrochetsDesRelationsGroupeComposante(), CalendrierRessource),
        CROCHET(CrochetsDesRencontresResponsables(), EleveARencontreDansSession),
        CROCHET(CrochetsDesRencontresResponsables(), ClasseDansSession),
        CROCHET(CrochetsDesRencontresResponsables(), RencontresDuResponsable),
        CROCHET(CrochetsDesRencontresResponsables(), NombreResponsablesRencontre),
        CROCHET(CrochetsDesRencontresResponsables(), ResponsableDansRencontre),
        CROCHET(CrochetsDesRencontresResponsables(), LierResponsable),
        CROCHET(CrochetsDesRencontresResponsables(), DelierResponsable),
        CROCHET(CrochetsDesRencontresResponsables(), CopierRencontreNonPlacee),
        CROCHET(CrochetsDesRencontresResponsables(), SupprimerRencontre),
        CROCHET(CrochetsDesRencontresResponsables(), DeplacerSiResponsableIndisponible),
        CROCHET(CrochetsDesPoids(), PoidsRelationClasseMatiere),
        CROCHET(CrochetsDesPoids(), ModifierPoidsRelationClasseMatiere),
        CROCHET(CrochetsDesPoids(), CreerRelationsClasseMatiereDuCours),
        CROCHET(CrochetsDesPoids(), ViderClassesTouchees),
        CROCHET(CrochetsDesPoids(), SupprimerRelationsClasseMatiereInutilisees),
        CROCHET(CrochetsDesPoids(), DansPartDuProfesseur),
        CROCHET(CrochetsDesPoids(), RafraichirFenetrePoids),
        CROCHET(CrochetsDesPoids(), DemandeDeClasse),
        CROCHET(CrochetsDesPoids(), EffacerHeuresClasse),
        CROCHET(CrochetsDesPoids(), AjouterHeuresClasseMatiere),
        CROCHET(CrochetsDesPoids(), ClasseDisponible),
        CROCHET(CrochetsDesGenresRessources(), TableEleve),
        CROCHET(CrochetsDesGenresRessources(), TableResponsable),
        CROCHET(CrochetsDesGenresRessources(), NomEleveCourant),
        CROCHET(CrochetsDesGenresRessources(), NomResponsableCourant),
    };
}

// The counterpart of CROCHET for an enumerated step. The first argument is the function that says
// whether a step is installed, the second the enumeration, the third the value.
// ETAPE(EtapeCompletionInstallee, EtapeCompletion, Eleves) gives the name
// "EtapeCompletion::Eleves" and the result of EtapeCompletionInstallee(EtapeCompletion::Eleves).
// The enumeration has to be in the name because values repeat between registries: Disponibilites
// belongs to both EtapeConversion and EtapeChangementDates, and the bare word would merge two
// entries into one.
#define ETAPE(installee, registre, valeur) CrochetVu{#registre "::" #valeur, installee(registre::valeur)}

// Every entry of the registries of steps, as the start-up left them; each list names every value of
// its registry (checked against its count below).
std::vector<CrochetVu> EtapesApresChargementVues()
{
    // There are 25 values here, which must equal EtapeApresChargement::Nombre in the second test.
    // Fifteen of them are in InstallesPlusTard, from StatistiquesRessources to ImagesHTML, so the
    // first test accepts them only while empty; the other ten, such as EffectifsCalcules,
    // VueEleves and ArmerTimers, must already be installed. When a step gets its installer, its
    // line stays here and its entry leaves the waiting list.
    return {
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, StatistiquesRessources),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, EffectifsCalcules),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, NiveauxAvecMEF),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ColonneInterclasse),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, SemainesFeriees),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, PeriodeCourante),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, SemainesAnnee),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, CorrespondanceSemaines),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, AppliquerAbsences),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, AnnulationsCours),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, DureesCours),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, GroupesDeSalles),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, LegendeRencontres),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ViolationsEtAssouplissements),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, RencontresVerrouillees),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, PartitionsParDefaut),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, CoursComplexes),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, AnciennesAbsences),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, StatutsCours),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ColonnesImpressionCours),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, NomsGroupesPrecisions),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ImagesHTML),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, VueEleves),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ArchivageALOuverture),
        ETAPE(EtapeApresChargementInstallee, EtapeApresChargement, ArmerTimers),
    };
}
// Same principle for the conversion steps. The function is called twice, by
// RegistresApresDemarrage for the state of the steps and by the second test for the size of the
// list, and each call asks the registry afresh. It only queries whether a step is installed; no
// conversion is run, so it needs no base to be open.
std::vector<CrochetVu> EtapesConversionVues()
{
    // There are 51 values, of which 38 still wait in InstallesPlusTard and 13 must be installed,
    // among them Disponibilites, NaturesSupport and DivisionsGEPHomonymes. Names that differ only
    // by their digits are separate steps with separate states: RelationsCoursRessources1000 is
    // waiting while RelationsCoursRessources1023 has to be in place. Take care to edit the right
    // one when a step changes side.
    return {
        ETAPE(EtapeConversionInstallee, EtapeConversion, ReparationCours90022),
        ETAPE(EtapeConversionInstallee, EtapeConversion, MarcheTablesCours1000),
        ETAPE(EtapeConversionInstallee, EtapeConversion, PonderationsParDefaut),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCoursRessources1000),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ReparationMEF),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ServicesPrevisionnels),
        ETAPE(EtapeConversionInstallee, EtapeConversion, StructuresPrevisionnelles1024),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CoursEtAlignementsPrevisionnels),
        ETAPE(EtapeConversionInstallee, EtapeConversion, StructuresPrevisionnelles1023),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CoursPersonnalises),
        ETAPE(EtapeConversionInstallee, EtapeConversion, AlternanceParDefautDesCours),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Calendriers),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCoursRessourcesMajeure10),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCoursRessources1023),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CalendriersDesClasses),
        ETAPE(EtapeConversionInstallee, EtapeConversion, MatieresClassesDesCours),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Disponibilites),
        ETAPE(EtapeConversionInstallee, EtapeConversion, TextesHorairesCreneaux),
        ETAPE(EtapeConversionInstallee, EtapeConversion, DefinitionsColonnes),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Conseils),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ConseilsBasePrincipale),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CoursRecrits),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ResponsablesGEP),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Rencontres1050),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Rencontres1051),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Cours1051),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ContraintesMatieresClasses),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CoursEnfants),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Repartition),
        ETAPE(EtapeConversionInstallee, EtapeConversion, MarcheCours11022),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Responsables),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Groupes11054),
        ETAPE(EtapeConversionInstallee, EtapeConversion, AHE),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ElevesGroupesGEP),
        ETAPE(EtapeConversionInstallee, EtapeConversion, MatieresGEP),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Cours12085),
        ETAPE(EtapeConversionInstallee, EtapeConversion, LettreType),
        ETAPE(EtapeConversionInstallee, EtapeConversion, IndisponibilitesConseils),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RessourcesParRangEtAlternances),
        ETAPE(EtapeConversionInstallee, EtapeConversion, ComposantesGroupes),
        ETAPE(EtapeConversionInstallee, EtapeConversion, DossierArchives13),
        ETAPE(EtapeConversionInstallee, EtapeConversion, NaturesSupport),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Groupes13023),
        ETAPE(EtapeConversionInstallee, EtapeConversion, PrecisionsSalleGroupe),
        ETAPE(EtapeConversionInstallee, EtapeConversion, Cours13025),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCoursParent),
        ETAPE(EtapeConversionInstallee, EtapeConversion, SuperpositionCours),
        ETAPE(EtapeConversionInstallee, EtapeConversion, RelationsCours13056),
        ETAPE(EtapeConversionInstallee, EtapeConversion, LiensPartiesDeClasseManuels),
        ETAPE(EtapeConversionInstallee, EtapeConversion, CouleursPartitions),
        ETAPE(EtapeConversionInstallee, EtapeConversion, DivisionsGEPHomonymes),
    };
}
// The smallest of the step registries. It stays a function of its own, with the same signature as
// its three neighbours, so that RegistresApresDemarrage can walk all four through one kind of
// pointer and the second test can measure each list separately.
std::vector<CrochetVu> EtapesCompletionVues()
{
    // All three values are in InstallesPlusTard at present, so for this registry the first test
    // expects false three times. Installing one of them, say Professeurs, turns its flag to true
    // and makes that test fail until "EtapeCompletion::Professeurs" is taken out of the waiting
    // list.
    return {
        ETAPE(EtapeCompletionInstallee, EtapeCompletion, Eleves),
        ETAPE(EtapeCompletionInstallee, EtapeCompletion, Professeurs),
        ETAPE(EtapeCompletionInstallee, EtapeCompletion, Relations),
    };
}
// Steps that follow a change of dates. Here the query function and the enumeration have unrelated
// names: DecalageSemainesInscrit answers, but the entry is named after EtapeChangementDates. The
// keys of InstallesPlusTard must therefore begin with "EtapeChangementDates::", and an entry
// written from the function's name would match nothing and be reported as pointing to no hook.
std::vector<CrochetVu> DecalagesSemainesVus()
{
    // There are 13 values; four wait, the two for absences (TablesJoursAbsences, SemainesAbsences)
    // and the two for sessions (SessionsConseils, SessionsRencontres), and the remaining nine must
    // be registered. SessionsConseils and SessionsRencontres are also members of
    // CrochetsDeLaFusion(): those are other entries with their own lines in the waiting list, and
    // filling one says nothing about the other.
    return {
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, ClipperJoursFeries),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, ContexteQuinzaines),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, TablesJoursAbsences),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, SemainesAbsences),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, SessionsConseils),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, SessionsRencontres),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, MemoriserCalendriers),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, SemainesCours),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, AutresTablesCours),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, Disponibilites),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, Periodes),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, RecalculerCalendriers),
        ETAPE(DecalageSemainesInscrit, EtapeChangementDates, EnregistrerQuinzaines),
    };
}

// The other registries: the old-format reader of every table whose block the old header counts (the
// civilities' block has no count and a reader all the same), the defaults other subsystems add to the
// base's parameters, and what table units put right after an old-format reading.
std::vector<CrochetVu> RegistresApresDemarrage()
{
    // Collects under one roof what is not a plain struct member. The names come in several forms:
    // a prefix and a table name, a cascade's own text, the name of a whole registry, or an
    // enumeration value. They share one set of keys with the hook names in InstallesPlusTard, so a
    // new kind of entry needs a form that cannot be mistaken for an existing one.
    std::vector<CrochetVu> vus;
    // A local vector, so the addition on the next line extends this test's list and leaves the
    // source alone. The elements are string_views and own no text: the characters they point to
    // must outlive the loop below, which is why each name is copied into a std::string as soon as
    // it goes into an entry.
    std::vector<std::string_view> tables = TablesComptesAncienFormat();
    // A literal can be put in a list of views without risk of dangling, because its characters
    // live as long as the program. It has to be added before the loop, which is the only place
    // where the readers are checked.
    tables.push_back("CIVILITE");
    // For CIVILITE the entry is named "lecteur ancien format CIVILITE". The std::string conversion
    // is explicit because a string_view does not turn into a string by itself. No key of
    // InstallesPlusTard starts with this prefix, so no reader is allowed to be missing: a table
    // added to the list of counts without its reader fails the first test at once.
    for (std::string_view table : tables)
        vus.push_back({"lecteur ancien format " + std::string(table), LecteurAncienFormatInscrit(table)});
    // Deletion steps whose rank waits for a later subsystem.
    const std::vector<std::string> cascades = cadre::CascadesInscrites();
    // A list of one, written as a loop so that another awaited cascade is only one more literal.
    // The text serves both as the entry's name and as the value searched for, so it must be
    // exactly the string under which the step is registered. std::find compares each std::string
    // with the literal by content, not by address. The same text is a key of InstallesPlusTard,
    // under the publication, so for now the search must find nothing.
    for (const char* etape : {"CALENDRIER suppression 5"})
        vus.push_back({etape, std::find(cascades.begin(), cascades.end(), etape) != cascades.end()});
    // One entry stands for the whole registry: the flag says whether anything at all was
    // registered, not how many or by whom. InstallesPlusTard holds this name, so the expected
    // count today is 0. The first registration, taking it from 0 to 1, makes the first test ask
    // for the name to be removed; later ones change nothing here.
    vus.push_back({"InitialisationsInfosBase", NombreInitialisationsInfosBase() > 0});
    // Again a single flag for a whole registry, but with the opposite expectation: the name is not
    // in InstallesPlusTard, so at least one step must have been registered by the start-up. If the
    // list were empty, the first test would report EtapesApresAncienFormat as empty after the
    // start-up.
    vus.push_back({"EtapesApresAncienFormat", !EtapesApresAncienFormat().empty()});
    // The braces hold pointers to the four functions, and the loop compiles because they all have
    // the same signature; a list function with another return type would not fit. Each is called
    // once and its entries are moved into the common vector: 25 + 51 + 3 + 13, so 92 entries come
    // from this loop. The vector returned by each call lives until its inner loop ends, which is
    // what makes moving out of it valid.
    for (auto* liste : {EtapesApresChargementVues, EtapesConversionVues, EtapesCompletionVues, DecalagesSemainesVus})
        for (CrochetVu& vu : liste())
            vus.push_back(std::move(vu));
    // Entries leave in the order in which they were gathered, but no caller relies on it. What
    // matters is that each name appears once, since the first test consumes a waiting name the
    // first time it meets it.
    return vus;
}



// What the start-ups (the core's, then the interface's) cannot fill yet: the unit that will install it is not
// built. Each one names it.
const std::map<std::string, std::string> InstallesPlusTard = {
    {"CrochetsDesFichiersBase().Configuration.Lire", "les préférences de l'utilisateur"},
    {"CrochetsDesFichiersBase().Configuration.Ecrire", "les préférences de l'utilisateur"},
    {"CrochetsDesFichiersBase().Configuration.Defauts", "les préférences de l'utilisateur"},
    {"CrochetsDesFichiersBase().Avertir", "l'interface (boîtes, fenêtre d'attente, pompe des messages)"},
    {"CrochetsDeLaConversion().MessageAvecCaseACocher", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDuContexteCours().CreerOccupations", "le placement"},
    {"CrochetsDuContexteCours().LibererOccupations", "le placement"},
    {"CrochetsDuContexteCours().LibererOccupationNoeud", "le placement"},
    {"CrochetsDuContexteCours().Preparer", "le placement"},
    {"CrochetsDuContexteCours().DureeParDefaut", "les paramètres de la grille"},
    {"CrochetsDuContexteCours().ModeFicheCours", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDuContexteCours().DerniereRessourceVue", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDuContexteCours().GenreVue", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesTextesCours().CalculVisible", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesTextesCours().ReevaluerCoursMarque", "le placement"},
    {"CrochetsDesTextesCours().AvecCodesMatieres", "les préférences de l'utilisateur"},
    {"CrochetsDesTextesCours().NomPresidentConseil", "les conseils de classe"},
    {"CrochetsDeAffRessource().Selection", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeAffRessource().ProfesseurRenomme", "les prévisions et la répartition"},
    {"CrochetsDeLaConversion().ParcoursNaturesSupport", "les tables des données (ressources, matières, élèves, établissement)"},
    {"CrochetsDeLAncienFormat().AjoutNomenclature", "les tables des données (ressources, matières, élèves, établissement)"},
    {"CrochetsDeLaDemiPension().ParcoursCours", "les cours et les ressources"},
    {"CrochetsDesProfesseurs().ProfesseurGEPDIdent", "l'import des données GEP"},
    {"CrochetsDesProfesseurs().RafraichirStatistiquesProfesseurs", "le placement"},
    {"CrochetsDesProfesseurs().SupprimerStatistiquesProfesseur", "le placement"},
    {"CrochetsDesClasses().CreerContraintesMatiere", "le placement"},
    {"CrochetsDesClasses().CreerStatistiques", "le placement"},
    {"CrochetsDesClasses().SupprimerStatistiques", "le placement"},
    {"CrochetsDesProfesseurs().DisciplineProfesseurModifiee", "les prévisions et la répartition"},
    {"CrochetsDApresChargement().ModeVieScolaire", "les modules et les élèves"},
    {"CrochetsDApresChargement().NiveauxProposes", "les modules et les élèves"},
    {"CrochetsDApresChargement().ExportSolvanePropose", "les modules et les élèves"},
    {"CrochetsDApresChargement().EchangeSTSWebPropose", "les modules et les élèves"},
    {"CrochetsDApresChargement().ToucheRetourArriere", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDApresChargement().CheminAffichage", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDApresChargement().FixerAffichageDOuverture", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDApresChargement().Colonnes.Chercher", "les cours et les ressources"},
    {"CrochetsDApresChargement().Colonnes.Ecrire", "les cours et les ressources"},
    {"EtapesDuChargement().ReevaluerApresChangementQuinzaines", "le placement"},
    {"EtapesDuChargement().AncienneBaseAutoriseConsultation", "la lecture des anciennes bases"},
    {"EtapesDuChargement().LireSuiteEnteteAncien", "la lecture des anciennes bases"},
    {"CrochetsDeLaBase().AvantDupliquer", "les tables qui suivent la base (placement, cours)"},
    {"CrochetsDeLaBase().ApresDupliquer", "les tables qui suivent la base (placement, cours)"},
    {"CrochetsDeLaBase().AvantLiberer", "les tables qui suivent la base (placement, cours)"},
    {"CrochetsDeLaBase().ApresLiberer", "les tables qui suivent la base (placement, cours)"},
    {"CrochetsDeLaBase().AvantRestaurer", "les tables qui suivent la base (placement, cours)"},
    {"CrochetsDeLaBase().ApresRestaurer", "les tables qui suivent la base (placement, cours)"},
    {"CrochetsDeLaBase().UtilisateurSuperviseur", "le shell (session de l'utilisateur)"},
    {"CrochetsDeLaBase().RapportChargement", "l'interface (rapport de chargement)"},
    {"CrochetsOuverture().ConfirmerModeOuverture", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsOuverture().SaisirMotDePasseConsultation", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsOuverture().ToucheMajEnfoncee", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsOuverture().AfficherPanneauDemarrage", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsOuverture().ActualiserApresOuverture", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsOuverture().EffacerEcranPrincipal", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsOuverture().ActualiserMenu", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsOuverture().ChoisirFichierEnregistrement", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsOuverture().SelectionnerUtilisateurCourant", "le shell (session et droits)"},
    {"CrochetsOuverture().EnseignantConnecte", "le shell (session et droits)"},
    {"CrochetsOuverture().ConsultationAutorisee", "le shell (session et droits)"},
    {"CrochetsOuverture().AjusterGestionEleves", "les modules et les élèves"},
    {"CrochetsOuverture().LecteurAmovible", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDuTransfert().Etablissements.ParametreOptionPremierEtablissement", "l'import des données GEP (version des fichiers)"},
    {"CrochetsDuTransfert().AfficherMessageAvecChoix", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDuReferentiel().TesterSuppression", "les règles de suppression des articles"},
    {"cadre::CrochetsDuCadreTables().SemainesSelectionnees", "le shell (fenêtre principale)"},
    {"cadre::CrochetsDuCadreTables().ModeConsultation", "le shell (session et droits)"},
    {"cadre::CrochetsDuCadreTables().ActualiserAffichages", "l'interface (fenêtres, listes et commandes)"},
    {"cadre::CrochetsDuCadreTables().TracerAbandon", "l'interface (rapport de chargement)"},
    {"CrochetsDuModeleArticles().TableDeClasse", "les cours et les ressources"},
    {"CrochetsDeLaFusion().ChoisirFichier", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().OuvrirBase", "le shell (sans lui, l'ouverture du noyau)"},
    {"CrochetsDeLaFusion().FermerBase", "le shell (sans lui, la fermeture du noyau)"},
    {"CrochetsDeLaFusion().LireVerificateurActif", "le placement"},
    {"CrochetsDeLaFusion().FixerVerificateurActif", "le placement"},
    {"CrochetsDeLaFusion().LireSemainesAffichees", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().FixerSemainesAffichees", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().RecalculerPairesSemaines", "les cours et le placement"},
    {"CrochetsDeLaFusion().InvaliderDureesCours", "les cours et les ressources"},
    {"CrochetsDeLaFusion().AfficherListeCours", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().RecalculerCalendriers", "les cours et le placement"},
    {"CrochetsDeLaFusion().ModeVieScolaire", "les modules et les élèves"},
    {"CrochetsDeLaFusion().ChoisirOptions", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().CreerRapportFusion", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().AfficherRapportFusion", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().LibererRapportFusion", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().ConvertirParametresBase", "les cours et le placement"},
    {"CrochetsDeLaFusion().AbsencesPresentes", "les absences"},
    {"CrochetsDeLaFusion().AmenagementsPresents", "les cours et les ressources"},
    {"CrochetsDeLaFusion().SessionsConseils", "les conseils de classe"},
    {"CrochetsDeLaFusion().SessionsRencontres", "les rencontres"},
    {"CrochetsDeLaFusionCours().SessionDuConseil", "les conseils de classe"},
    {"CrochetsDeLaConversionClasses().ConseilsCrees", "les conseils de classe"},
    {"CrochetsDeLaConversionClasses().OccupationsCompatibles", "le placement"},
    {"CrochetsDeLaConversionClasses().MettreAJourCorrespondanceGEP", "l'échange GEP (correspondances)"},
    {"CrochetsDeLaConversionClasses().StatistiquesClasses", "le placement"},
    {"CrochetsDeLaConversionClasses().ApresConversion", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusionCours().ConvertirPlaceConseil", "les conseils de classe"},
    {"CrochetsDeLaFusion().DebutReplacement", "le placement"},
    {"CrochetsDeLaFusion().FinReplacement", "le placement"},
    {"CrochetsDeLaFusion().FixerMaintenuEnPlace", "le placement"},
    {"CrochetsDeLaFusion().PeutEtrePlace", "le placement"},
    {"CrochetsDeLaFusion().Placer", "le placement"},
    {"CrochetsDeLaFusion().Deplacer", "le placement"},
    {"CrochetsDeLaFusion().TropDeCombinaisons", "le placement"},
    {"CrochetsDeLaFusion().PlacerHebdomadaire", "le placement"},
    {"CrochetsDeLaFusion().RetirerHebdomadaire", "le placement"},
    {"CrochetsDeLaFusion().ReconstruireOccupationAnnuelle", "le placement"},
    {"CrochetsDeLaFusion().RafraichirRelationsClassesMatieres", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().AppliquerToutesLesAbsences", "les absences"},
    {"CrochetsDeLaFusion().ActualiserCours", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().CalculerCoursDansDomaine", "les cours et les ressources"},
    {"CrochetsDeLaFusion().PartitionnerPartiesClasses", "les cours et les ressources"},
    {"CrochetsDeLaFusion().RecalculerStatistiques", "le placement"},
    {"CrochetsDeLaFusion().RecalculerCoursGenantConseils", "les conseils de classe"},
    {"CrochetsDeLaFusion().RecalculerTrajetsSites", "les cours et les ressources"},
    {"CrochetsDeLaFusion().RafraichirAbsencesProfesseurs", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaFusion().ReevaluerCoursComplexe", "le placement"},
    {"CrochetsDeLaFusion().PlacesRelacheesARecalculer", "le placement"},
    {"CrochetsDeLaFusion().RecalculerPlacesRelachees", "le placement"},
    {"CrochetsDeLaFusion().TrierListes", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLAnneeScolaire().AbsencesHorsSemaines", "les absences"},
    {"CrochetsDeLAnneeScolaire().ConseilsHorsDates", "les conseils de classe"},
    {"CrochetsDeLAnneeScolaire().SessionsPartielles", "les conseils de classe"},
    {"CrochetsDeLAnneeScolaire().Dialogue", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLAnneeScolaire().SousFenetreAttente", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLAnneeScolaire().RafraichirDomainesSemaines", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLAnneeScolaire().ApresChangementDates", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesCalendriers().TexteChoixFrequence", "les calendriers"},
    {"CrochetsDesCours().RetirerPeriodeDesSessions", "les rencontres"},
    {"CrochetsDesDomaines().SemainesImposeesParAffichage", "les absences"},
    {"CrochetsDesDomaines().ChangerDomaineAffichage", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesDomaines().MettreAJourChoixPeriodes", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesCours().RecalculerSemainesCoursDuCalendrier", "les cours et les ressources"},
    {"CrochetsDesJoursFeries().NombreArrangementsSousDates", "les aménagements des absences"},
    {"CrochetsDesJoursFeries().SupprimerArrangementsSousDates", "les aménagements des absences"},
    {"CrochetsDesJoursFeries().PlaceCalendaire", "le placement"},
    {"CrochetsDesQuinzaines().CorrigerAlternancesCours", "les cours et les ressources"},
    {"CrochetsDesQuinzaines().ReevaluerApresChangementQuinzaine", "le placement"},
    {"CrochetsDesQuinzaines().CoursAReverifierQuinzaine", "les cours et les ressources"},
    {"CrochetsDesQuinzaines().AppliquerToutesLesAbsences", "les absences"},
    {"CrochetsDesQuinzaines().SousFenetreAttente", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsFluxInfosBase().PreparerCalendrierAbsences", "les absences"},
    {"CrochetsFluxInfosBase().PreparerSemainesRemplacements", "les absences"},
    {"CrochetsFluxInfosBase().NormaliserCriteresPlacement", "le placement"},
    {"CrochetsFluxInfosBase().RelaxationAEcrire", "le placement"},
    {"CrochetsFluxInfosBase().ChargerRelaxation", "le placement"},
    {"CrochetsFluxInfosBase().ReinitialiserRelaxation", "le placement"},
    {"CrochetsFluxInfosBase().ChargerEtablissementAncien", "l'établissement"},
    {"CrochetsFluxInfosBase().ChargerValeurEtablissementAncienne", "l'établissement"},
    {"CrochetsFluxInfosBase().MiseEnPlaceApresLecture", "le placement"},
    {"CrochetsFluxInfosBase().SauverLogo", "l'établissement"},
    {"CrochetsFluxInfosBase().ChargerLogo", "l'établissement"},
    {"CrochetsFluxInfosBase().ViderLogo", "l'établissement"},
    {"CrochetsDesResponsables().RenommerParticipantConseil", "les conseils de classe"},
    {"CrochetsDesResponsables().CiviliteParticipantConseil", "les conseils de classe"},
    {"CrochetsDesEleves().MEFDIdent", "les MEF du prévisionnel"},
    {"CrochetsDesEleves().IdentMEF", "les MEF du prévisionnel"},
    {"CrochetsDesEleves().MEFExiste", "les MEF du prévisionnel"},
    {"CrochetsDesEleves().MEFCourant", "les MEF du prévisionnel"},
    {"CrochetsDesEleves().TracerMEF", "les MEF du prévisionnel"},
    {"CrochetsDesDonneesRessources().OccupationMaxProfesseur", "le placement (occupation annuelle)"},
    {"CrochetsDesDonneesRessources().ApresRecalculProfesseur", "les absences et le prévisionnel"},
    {"CrochetsDesDonneesRessources().ListeARafraichir", "l'interface (fenêtres, listes et commandes)"},
    {"cadre::CrochetsDuCadreTables().SemainesExtraction", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDeLaPermutationGroupes().DupliquerCours", "les cours"},
    {"CrochetsDesSalles().RemplirOccupation", "le placement (occupation annuelle)"},
    {"CrochetsDArchivage().Horloge", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDArchivage().AjouterUnDossierDArchivage", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesRelationsRessourceEleve().RetirerEleveDuConseil", "les conseils de classe"},
    {"CrochetsDesMatieres().NomenclatureDIdent", "les prévisions et la répartition"},
    {"CrochetsDesMatieres().IdentNomenclature", "les prévisions et la répartition"},
    {"CrochetsDesMatieres().TracerNomenclature", "les prévisions et la répartition"},
    {"CrochetsDesMatieres().EffectifParGroupeParDefaut", "les prévisions et la répartition"},
    {"CrochetsDesLiensGEP().MatiereAuProgrammeMEFDeLaClasse", "les prévisions et la répartition"},
    {"CrochetsDesLiensGEP().UtiliserProgrammeGEP", "les paramètres de la base"},
    {"CrochetsDesMatieres().EffectifParGroupeChange", "les prévisions et la répartition"},
    {"CrochetsDesMatieres().DisciplineChangee", "les prévisions et la répartition"},
    {"CrochetsDesEtablissements().NomLogicielGestion", "l'import des données GEP"},
    {"CrochetsExternesDeLaTableCours().PresidentConseilDIdent", "les conseils de classe"},
    {"CrochetsExternesDeLaTableCours().IdentPresidentConseil", "les conseils de classe"},
    {"CrochetsExternesDeLaTableCours().ApresCalendrier", "les semaines et les places des cours"},
    {"CrochetsExternesDeLaTableCours().ApresEtatNonPlace", "les absences et les remplacements"},
    {"CrochetsDuMasqueCours().OccupationABRessource", "le placement (occupation annuelle)"},
    {"CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines", "les absences (emploi du temps par semaine)"},
    {"CrochetsDesSemainesCours().ProfesseurAbsentALaPlace", "les absences"},
    {"CrochetsDesRoutinesCours().EstRemplacantDe", "les absences"},
    {"CrochetsDesRoutinesCours().TransfererSemainesCours", "les absences"},
    {"CrochetsDesRoutinesCours().RetirerViolationsSurSemaines", "le placement"},
    {"CrochetsDesRoutinesCours().CopierViolationsDuCours", "le placement"},
    {"CrochetsExternesDeLaTableCours().RetirerCoursDesSemaines", "les absences et les remplacements"},
    {"CrochetsDesRelationsCoursRessource().SignalerChangementMatiere", "le shell (fenêtre principale)"},
    {"CrochetsDesRelationsCoursRessource().RessourceImpliquee", "les absences"},
    {"CrochetsDeLaVerificationCours().ConseilDuCoursCourantExiste", "les conseils de classe"},
    {"CrochetsDeLaVerificationCours().SubstitutNonConforme", "les absences (remplacements)"},
    {"CrochetsDeLaVerificationCours().RegenererSeances", "les cours complexes"},
    {"CrochetsDeLaVerificationCours().PlacerCoursCourant", "le placement"},
    {"CrochetsDeLaVerificationCours().TracerPonderation", "les prévisions et la répartition"},
    {"CrochetsDeLaVerificationCours().TracerModalite", "les prévisions et la répartition"},
    {"CrochetsDeLaVerificationCours().TracerPresident", "les conseils de classe"},
    {"CrochetsDeLEmploiDuTempsParSemaine().Recalculer", "les absences (emploi du temps par semaine)"},
    {"CrochetsDeLEmploiDuTempsParSemaine().TransfererCours", "les absences (emploi du temps par semaine)"},
    {"CrochetsDesEtatsCours().RessourcesNonAttribuees", "les prévisions et la répartition"},
    {"CrochetsDesEtatsCours().SeuilRaisonEchec", "le placement"},
    {"CrochetsDesEtatsCours().RemplacerAlternanceHorsCours", "les cours et les ressources"},
    {"CrochetsDesOperationsCours().SupprimerSeanceCourante", "les listes et les éditeurs de cours"},
    {"CrochetsDesOperationsCours().CoursPlacable", "les listes et les éditeurs de cours"},
    {"CrochetsDesOperationsCours().FixerOptionStricte", "les listes et les éditeurs de cours"},
    {"CrochetsDesOperationsCours().RecalculerOccupationCours", "les listes et les éditeurs de cours"},
    {"CrochetsDesOperationsCours().SupprimerSeances", "les listes et les éditeurs de cours"},
    {"CrochetsDesOperationsCours().EtatSeanceCourante", "les listes et les éditeurs de cours"},
    {"CrochetsDesOperationsCours().ControleCoursCourantAvantCalcul", "les états des cours"},
    {"CrochetsDesOperationsCours().PlacerCoursCourant", "le placement"},
    {"CrochetsDesOperationsCours().RecalculerDonneesContraintes", "le placement"},
    {"CrochetsDesOperationsCours().OccupationABProfesseur", "le placement"},
    {"CrochetsDesOperationsCours().InvaliderDureesCours", "le shell (fenêtre principale)"},
    {"CrochetsDesOperationsCours().CalculerCoursDansDomaine", "le shell (fenêtre principale)"},
    {"CrochetsDesOperationsCours().FixerVerificateur", "le shell (fenêtre principale)"},
    {"CrochetsDesOperationsCours().MettreAJourClesDeTriCours", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesOperationsCours().ClesDeTriSurColonne", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesOperationsCours().SuspendreListeCours", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesOperationsCours().ReprendreListeCours", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesOperationsCours().ModeRepartitionValide", "les prévisions et la répartition"},
    {"CrochetsDesOperationsCours().AjusterRelationSemaineAB", "les prévisions et la répartition"},
    {"CrochetsDesOperationsCours().MettreAJourRemplacementsCours", "les absences"},
    {"CrochetsDesOperationsCours().DecalerLiensEtAnnulations", "les absences"},
    {"CrochetsDesOperationsCours().SupprimerToutesLesAnnulations", "les absences"},
    {"CrochetsDesOperationsCours().NoterModificationRessourcesDuCours", "la publication"},
    {"CrochetsDesOperationsCours().RecalculerSessionsGenees", "les conseils de classe"},
    {"CrochetsDesOperationsCours().SupprimerConseilDuCours", "les conseils de classe"},
    {"CrochetsDesOperationsCours().CopierSaisiesPrecision", "les cours"},
    {"CrochetsDesRencontresResponsables().EleveARencontreDansSession", "les rencontres"},
    {"CrochetsDesRencontresResponsables().ClasseDansSession", "les rencontres"},
    {"CrochetsDesRencontresResponsables().RencontresDuResponsable", "les rencontres"},
    {"CrochetsDesRencontresResponsables().NombreResponsablesRencontre", "les rencontres"},
    {"CrochetsDesRencontresResponsables().ResponsableDansRencontre", "les rencontres"},
    {"CrochetsDesRencontresResponsables().LierResponsable", "les rencontres"},
    {"CrochetsDesRencontresResponsables().DelierResponsable", "les rencontres"},
    {"CrochetsDesRencontresResponsables().CopierRencontreNonPlacee", "les rencontres"},
    {"CrochetsDesRencontresResponsables().SupprimerRencontre", "les rencontres"},
    {"CrochetsDesRencontresResponsables().DeplacerSiResponsableIndisponible", "les rencontres"},
    {"CALENDRIER suppression 5", "la publication"},
    {"CrochetsDesPoids().DansPartDuProfesseur", "les cours"},
    {"CrochetsDesPoids().RafraichirFenetrePoids", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesPoids().DemandeDeClasse", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesPoids().EffacerHeuresClasse", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesPoids().AjouterHeuresClasseMatiere", "l'interface (fenêtres, listes et commandes)"},
    {"CrochetsDesPoids().ClasseDisponible", "les tables des ressources et des élèves"},
    {"table AHE", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table MOTIFABSENCE", "les absences"},
    {"table NOMENCLATURE", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table RELATIONNOMENCLATURENIVEAU", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table ABSENCE", "les absences"},
    {"table RELATIONPROFMATIERE", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table RELATIONPROFAHE", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table CONTRAINTEMATIERECLASSE", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table STRUCTUREPRV", "les prévisions et la répartition"},
    {"table RELATIONDISCIPLINESTRUCTUREPRV", "les prévisions et la répartition"},
    {"table MEF", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table RELATIONCLASSEMEF", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table RELATIONMATIEREMEF", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table RELATIONSTRUCTUREMATIEREMEF", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table RELATIONRELATIONSMATIEREMEF", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table PERIODESESSIONCONSEIL", "les conseils de classe"},
    {"table SESSIONCONSEIL", "les conseils de classe"},
    {"table HORAIRESESSION", "les conseils de classe"},
    {"table PRESIDENTCONSEIL", "les conseils de classe"},
    {"table ELEVECONSEIL", "les conseils de classe"},
    {"table PARENTDELEVECONSEIL", "les conseils de classe"},
    {"table AUTREPARTICIPANTCONSEIL", "les conseils de classe"},
    {"table INDISPONIBILITEPARTICIPANTCONSEIL", "les conseils de classe"},
    {"table ANNULATIONCOURS", "les cours"},
    {"table RELATIONCOURSSUBSTITUT", "les cours"},
    {"table CONSEILDECLASSE", "les conseils de classe"},
    {"table INDISPONIBILITECONSEIL", "les conseils de classe"},
    {"table CONVOCATIONCONSEIL", "les conseils de classe"},
    {"table COURSGENANTSESSION", "les cours"},
    {"table SESSIONRENCONTRE", "les rencontres"},
    {"table RENCONTRE", "les rencontres"},
    {"table RELATIONCLASSESESSIONRENCONTRE", "les rencontres"},
    {"table RELATIONRENCONTRERESPONSABLE", "les rencontres"},
    {"table RELATIONSESSIONRENCONTREPROFSALLE", "les rencontres"},
    {"table DISPONIBILITERENCONTRE", "les rencontres"},
    {"table RELATIONPROFSINCOMPATIBLES", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table RELATIONPROFNIVEAU", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table RELATIONREMPLACANTMATIERE", "les absences"},
    {"table ALIGNEMENTPREVISIONNEL", "les prévisions et la répartition"},
    {"table ALIGNEMENTMATIEREPREVISIONNEL", "les prévisions et la répartition"},
    {"table RELATIONALIGNEMENTMATIERE", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table SERVICEPREVISIONNEL", "les prévisions et la répartition"},
    {"table RELATIONSERVICESPREVISIONNELS", "les prévisions et la répartition"},
    {"table RELATIONCOURSSERVICEPREVISIONNEL", "les prévisions et la répartition"},
    {"table COURSPREVISIONNEL", "les prévisions et la répartition"},
    {"table RELATIONSERVICEMATIEREMEF", "les tables des données (ressources, matières, élèves, établissement)"},
    {"table SERVICEREPARTITION", "les prévisions et la répartition"},
    {"table RELATIONSERVICESREPARTITION", "les prévisions et la répartition"},
    {"table RELATIONSERVICEREPARTCLASSE", "les prévisions et la répartition"},
    {"table RELATIONSERVICEREPARTCOURS", "les prévisions et la répartition"},
    {"table VIOLATION", "le placement"},
    {"table RELATIONVIOLATIONCOURS", "le placement"},
    {"table RELATIONASSOUPLISSEMENTMATIERERESSOURCE", "le placement"},
    {"table CLASSEPREV", "les prévisions et la répartition"},
    {"table RELATIONCLASSEPREVMEF", "les prévisions et la répartition"},
    {"table SERVICECLASSEPREV", "les prévisions et la répartition"},
    {"table RELATIONSERVICESCLASSEPREV", "les prévisions et la répartition"},
    {"table RELATIONSERVICECLASSEPREVMATIEREMEF", "les prévisions et la répartition"},
    {"table STRUCTURECLASSEPREV", "les prévisions et la répartition"},
    {"table RELATIONSTRUCTURESERVICECLASSEPREV", "les prévisions et la répartition"},
    {"table LettreType", "le courrier et les SMS"},
    {"table CourrierEnvoye", "le courrier et les SMS"},
    {"table SMSTYPE", "le courrier et les SMS"},
    {"table SMS", "le courrier et les SMS"},
    {"table PUBLICATION", "la publication"},
    {"table MODIFICATIONRESSOURCE", "la publication"},
    {"InitialisationsInfosBase", "l'établissement"},
    {"EtapeApresChargement::StatistiquesRessources", "le placement"},
    {"EtapeApresChargement::NiveauxAvecMEF", "les prévisions et la répartition"},
    {"EtapeApresChargement::ColonneInterclasse", "l'interface (fenêtres, listes et commandes)"},
    {"EtapeApresChargement::PeriodeCourante", "les tables des ressources et des élèves"},
    {"EtapeApresChargement::SemainesAnnee", "les tables des ressources et des élèves"},
    {"EtapeApresChargement::AppliquerAbsences", "les absences"},
    {"EtapeApresChargement::AnnulationsCours", "les absences"},
    {"EtapeApresChargement::DureesCours", "le shell (fenêtre principale)"},
    {"EtapeApresChargement::GroupesDeSalles", "l'interface (fenêtres, listes et commandes)"},
    {"EtapeApresChargement::LegendeRencontres", "les rencontres"},
    {"EtapeApresChargement::ViolationsEtAssouplissements", "le placement"},
    {"EtapeApresChargement::RencontresVerrouillees", "les rencontres"},
    {"EtapeApresChargement::CoursComplexes", "les cours"},
    {"EtapeApresChargement::AnciennesAbsences", "les absences"},
    {"EtapeApresChargement::ImagesHTML", "la publication"},
    {"EtapeConversion::ReparationCours90022", "les cours"},
    {"EtapeConversion::MarcheTablesCours1000", "les cours"},
    {"EtapeConversion::PonderationsParDefaut", "les prévisions et la répartition"},
    {"EtapeConversion::RelationsCoursRessources1000", "les tables des ressources et des élèves"},
    {"EtapeConversion::ReparationMEF", "les prévisions et la répartition"},
    {"EtapeConversion::ServicesPrevisionnels", "les prévisions et la répartition"},
    {"EtapeConversion::StructuresPrevisionnelles1024", "les prévisions et la répartition"},
    {"EtapeConversion::CoursEtAlignementsPrevisionnels", "les prévisions et la répartition"},
    {"EtapeConversion::StructuresPrevisionnelles1023", "les prévisions et la répartition"},
    {"EtapeConversion::CoursPersonnalises", "les cours"},
    {"EtapeConversion::AlternanceParDefautDesCours", "les cours"},
    {"EtapeConversion::Calendriers", "la table des calendriers"},
    {"EtapeConversion::CalendriersDesClasses", "les tables des ressources et des élèves"},
    {"EtapeConversion::DefinitionsColonnes", "l'interface (fenêtres, listes et commandes)"},
    {"EtapeConversion::Conseils", "les conseils de classe"},
    {"EtapeConversion::ConseilsBasePrincipale", "les conseils de classe"},
    {"EtapeConversion::CoursRecrits", "les cours"},
    {"EtapeConversion::ResponsablesGEP", "l'import des données GEP"},
    {"EtapeConversion::Rencontres1050", "les rencontres"},
    {"EtapeConversion::Rencontres1051", "les rencontres"},
    {"EtapeConversion::Cours1051", "les cours"},
    {"EtapeConversion::ContraintesMatieresClasses", "le placement"},
    {"EtapeConversion::CoursEnfants", "les cours"},
    {"EtapeConversion::Repartition", "les prévisions et la répartition"},
    {"EtapeConversion::MarcheCours11022", "les cours"},
    {"EtapeConversion::AHE", "les prévisions et la répartition"},
    {"EtapeConversion::ElevesGroupesGEP", "l'import des données GEP"},
    {"EtapeConversion::MatieresGEP", "l'import des données GEP"},
    {"EtapeConversion::Cours12085", "les cours"},
    {"EtapeConversion::LettreType", "le courrier et les SMS"},
    {"EtapeConversion::IndisponibilitesConseils", "les conseils de classe"},
    {"EtapeConversion::RessourcesParRangEtAlternances", "les cours"},
    {"EtapeConversion::ComposantesGroupes", "les tables des ressources et des élèves"},
    {"EtapeConversion::Groupes13023", "les tables des ressources et des élèves"},
    {"EtapeConversion::PrecisionsSalleGroupe", "les cours"},
    {"EtapeConversion::Cours13025", "les cours"},
    {"EtapeConversion::RelationsCoursParent", "les cours"},
    {"EtapeConversion::SuperpositionCours", "les cours"},
    {"EtapeCompletion::Eleves", "les tables des ressources et des élèves"},
    {"EtapeCompletion::Professeurs", "les tables des ressources et des élèves"},
    {"EtapeCompletion::Relations", "les tables des ressources et des élèves"},
    {"EtapeChangementDates::TablesJoursAbsences", "les absences"},
    {"EtapeChangementDates::SemainesAbsences", "les absences"},
    {"EtapeChangementDates::SessionsConseils", "les conseils de classe"},
    {"EtapeChangementDates::SessionsRencontres", "les rencontres"},
};

// A hook or registration left empty after the start-up is either waiting for a later subsystem and
// listed above, or a line missing in the start-up; one listed above that is filled must leave the list.
TEST(Cablage, EveryHookAndTableIsInstalledAtStartOrWaitsForANamedSubsystem)
{
    // The hooks are read first, before this test sets up a base and declares the tables. The flags
    // thus show what the start-up alone left behind, and a hook that happened to be filled by the
    // declarations further down could not pass for one installed at start.
    std::vector<CrochetVu> vus = CrochetsApresDemarrage();
    // The registries are read at the same stage, for the same reason, and join the hooks in one
    // list. Taking the entries by non-const reference allows their names to be moved rather than
    // copied; the temporary vector they come from is kept alive by the loop until its last turn.
    for (CrochetVu& vu : RegistresApresDemarrage())
        vus.push_back(std::move(vu));
    // From here on the test needs a current base, because BaseCourante() is dereferenced below
    // without a check for null. The guard is a named local on purpose: an unnamed one would be
    // destroyed at the end of its own statement, whereas this one lasts to the end of the test and
    // covers every table lookup.
    vok::test::GardeEmplacementBase emplacement(7);
    // Has to come between the guard and the loop: the tables must be declared before the lookups
    // can tell a table that has a maker from one that is still to be written. Called after the
    // loop, it would leave the lookups to question a base in which this test had declared nothing.
    DeclarerToutesLesTables();
    // OrdreDesTables gives the full set of expected names, and the base is asked for each of them;
    // a null answer means the table is not declared and becomes an unfilled entry. The "table "
    // prefix keeps these keys apart from the other forms: "table MEF" is a table,
    // "EtapeConversion::ReparationMEF" a step. Names keep their own case, as in "table LettreType"
    // beside "table SMSTYPE", and the key in the waiting list must follow it.
    for (std::string_view nom : OrdreDesTables())
        vus.push_back({"table " + std::string(nom), BaseCourante()->ChercherTable(nom) != nullptr});

    // A working copy, because the loop crosses names off as it meets them and InstallesPlusTard is
    // const. The map gives each name a single entry, whose value is the subsystem expected to fill
    // it; that text is used only in the message for entries left over at the end. A complete run
    // with no fault empties this copy.
    std::map<std::string, std::string> attendus = InstallesPlusTard;
    // Every entry is judged, whatever happened to the ones before it, because the checks inside
    // are EXPECT and not ASSERT. A change that fills ten hooks at once therefore shows its ten
    // lines in a single run.
    for (const CrochetVu& vu : vus) {
        // One call does two jobs: it removes the name and tells whether it was there, since erase
        // by key on a map returns 1 or 0. The removal is needed for the last loop, which treats
        // what remains as unknown names. It happens for filled and empty entries alike, so a hook
        // that is filled but still listed is reported once, here, and not a second time as a
        // leftover.
        const bool plusTard = attendus.erase(vu.Nom) > 0;
        // Two of the four cases pass. CrochetsDuContexteCours().Preparer is listed and passes
        // while empty; EtapesApresAncienFormat is not listed and passes while filled. If Preparer
        // became filled, plusTard would be true and the first check would fail; if
        // EtapesApresAncienFormat became empty, plusTard would be false and the second would fail.
        // The if and else need no braces around the checks, because the GoogleTest macros are
        // written so that they do not capture the else.
        if (vu.Rempli)
            EXPECT_FALSE(plusTard) << vu.Nom << " est installé au démarrage : il sort de la liste";
        else
            EXPECT_TRUE(plusTard) << vu.Nom << " est vide après le démarrage";
    }
    // What is left was never met among the entries: a misspelt key, or a hook, step or table that
    // was renamed or removed. Renaming an empty hook without touching the list thus gives two
    // failures, the new name as empty without a reason and the old one here. Without this loop
    // dead lines could pile up in InstallesPlusTard unnoticed. ADD_FAILURE does not stop the test,
    // so they are all shown.
    for (const auto& [nom, sousSysteme] : attendus)
        ADD_FAILURE() << nom << " (" << sousSysteme << ") ne désigne aucun crochet";
}

// Guards the ground on which the first test stands. That test can only judge the steps written in
// the four lists, so a value added to an enumeration and forgotten there would go unseen;
// comparing sizes brings it out. The second half works the other way round and starts from what
// was registered, checking that each cascade is attached to a table that exists.
TEST(Cablage, EveryStepRegistryIsListedWholeAndEveryCascadeBelongsToADeclaredTable)
{
    // Nombre is taken as the number of real values, so it has to stay the last enumerator of a run
    // that starts at zero without gaps. With 25 lines in the list, a 26th step added before Nombre
    // gives 25 against 26 and fails here until the list has its line. Sizes are compared, not
    // names, so each value must be written exactly once. The cast brings both sides to the same
    // unsigned type.
    EXPECT_EQ(EtapesApresChargementVues().size(), size_t(EtapeApresChargement::Nombre));
    // Same check for the longest registry, with 51 lines. It says nothing about installation: a
    // step may be listed and still wait for its subsystem, and the first test deals with that.
    EXPECT_EQ(EtapesConversionVues().size(), size_t(EtapeConversion::Nombre));
    // Three lines against the registry's count. This passes although none of the three steps is
    // installed yet, since being listed and being filled are separate questions.
    EXPECT_EQ(EtapesCompletionVues().size(), size_t(EtapeCompletion::Nombre));
    // Thirteen lines against the count of EtapeChangementDates. A new registry of steps needs all
    // of this in turn: its own list function, its place in the loop of RegistresApresDemarrage and
    // its size check beside these four.
    EXPECT_EQ(DecalagesSemainesVus().size(), size_t(EtapeChangementDates::Nombre));
    // Every deletion step and use probe registered at start belongs to a declared table.
    vok::test::GardeEmplacementBase emplacement(7);
    // This test builds its own surroundings and uses nothing from the first one, so the two can
    // run alone or in either order. As there, the guard comes first and the declarations second,
    // before the base is asked for a table.
    DeclarerToutesLesTables();
    // A cascade's name begins with its table, followed by a space. For "CALENDRIER suppression 5"
    // the space is at index 10, so substr keeps "CALENDRIER", and the base must know that table.
    // If a name has no space, find returns npos and the whole name is taken as the table. A table
    // renamed without its cascades is caught here, with the full cascade name in the message. If
    // nothing is registered the loop checks nothing.
    for (const std::string& cascade : cadre::CascadesInscrites())
        EXPECT_NE(BaseCourante()->ChercherTable(cascade.substr(0, cascade.find(' '))), nullptr) << cascade;
}

// Pairs the name as written in the source with the class reference. The text is there only to
// identify the class in a failure message; the lookup below uses the name the class gives for
// itself. The pair's type is spelled out so that each element matches the declared type of the
// array it initializes.
#define CLASSE(T) std::pair<const char*, TClassRef>{#T, ClassOf<T>()}

// The record engine's classes are entered by the start-up, not by objects of their units: each is
// known by name, parameter and field types by their type names, and the article and table classes
// by their descriptors, makers and published properties.
TEST(Cablage, TheCoreClassesAreRegisteredByTheStartUp)
{
    // Classes that must be reachable by name as soon as the start-up is over. The expected
    // reference comes straight from the type, through ClassOf, while the registry is reached by a
    // string, so the loop below compares two independent routes to the same class. A container
    // often comes in three forms (plain, paged and fixed), each a class of its own with its own
    // line; being registered in one form says nothing about the others.
    const std::pair<const char*, TClassRef> classes[] = {
        CLASSE(TArbre), CLASSE(TArbreTemporaire), CLASSE(TErreur), CLASSE(TErreurStatut), CLASSE(TProprietePubliee),
        CLASSE(TListeProprietesPubliees), CLASSE(TCustomCodage), CLASSE(TErreurChaineEnDuree),
        CLASSE(TArrayOfCardinal), CLASSE(TPagedArrayOfCardinal), CLASSE(TFixedArrayOfCardinal),
        CLASSE(TArrayOfInteger), CLASSE(TPagedArrayOfInteger), CLASSE(TFixedArrayOfInteger),
        CLASSE(TArrayOfTObject), CLASSE(TPagedArrayOfTObject), CLASSE(TFixedArrayOfTObject),
        CLASSE(TArrayOfClasses), CLASSE(TArrayOfDuree), CLASSE(TPagedArrayOfDuree), CLASSE(TFixedArrayOfDuree),
        CLASSE(TArrayOfDouble), CLASSE(TPagedArrayOfDouble), CLASSE(TFixedArrayOfDouble), CLASSE(TArrayOfInt64),
        CLASSE(TPagedArrayOfInt64), CLASSE(TFixedArrayOfInt64), CLASSE(TArrayOfReal), CLASSE(TPagedArrayOfReal),
        CLASSE(TFixedArrayOfReal), CLASSE(TArrayOfSingle), CLASSE(TPagedArrayOfSingle), CLASSE(TFixedArrayOfSingle),
        CLASSE(TArrayOfString), CLASSE(TPagedArrayOfString), CLASSE(TFixedArrayOfString), CLASSE(TArrayOfTDateTime),
        CLASSE(TPagedArrayOfTDateTime), CLASSE(TFixedArrayOfTDateTime), CLASSE(TArrayOfWideString),
        CLASSE(TPagedArrayOfWideString), CLASSE(TFixedArrayOfWideString), CLASSE(TFixedArrayOfTypeValeur),
        CLASSE(TFixedArrayOfArrayOfTypeValeur), CLASSE(TArrayOfDomaine), CLASSE(TPagedArrayOfTypeDomaine),
        CLASSE(TFixedArrayOfTypeDomaine), CLASSE(TParametreInterface), CLASSE(TTableauIndices),
        CLASSE(TArrayOfBooleen), CLASSE(TPagedArrayOfBooleen), CLASSE(TFixedArrayOfBooleen),
        CLASSE(TParametreBooleen), CLASSE(TParametreCardinal), CLASSE(TParametreInteger), CLASSE(TParametreInt64),
        CLASSE(TParametreDouble), CLASSE(TParametreReal), CLASSE(TParametreSingle), CLASSE(TParametreTDateTime),
        CLASSE(TParametreDuree), CLASSE(TParametreString), CLASSE(TParametreWideString), CLASSE(TParametreObject),
        CLASSE(TParametreIdent), CLASSE(TParametreReferenceArticle), CLASSE(TParametrePublie),
        CLASSE(TListeParametresPublies), CLASSE(TParametrePublieReseau), CLASSE(TListeParametresPubliesReseau),
        CLASSE(TFSDeclarationObjet), CLASSE(TFSObjetParReference), CLASSE(TFSContenuObjet), CLASSE(TFSModeRequete),
        CLASSE(TFSModeReponse), CLASSE(TInfoDeclarationObjetReseau), CLASSE(TInfoDeclarationTableReseau),
        CLASSE(TDeclarationObjetsReseau), CLASSE(TTableReseau), CLASSE(TArticleReseau), CLASSE(TBase),
        CLASSE(TTable),
    };
    // A round trip: the class gives its name, the registry is asked for that name, and the same
    // reference must come back. Equality is stricter than a test for null: if two classes shared
    // one name, the registry could return only one of them and the other would fail here. The
    // label printed is the one from the source, which still helps when the class name itself is
    // the problem.
    for (const auto& [nom, classe] : classes)
        EXPECT_EQ(TGestionnaireNomsDeClasse::Classe(classe->ClassName()), classe) << nom;

    // The link from a type name to the parameter class that carries its values, for thirteen
    // names. The names are written out because they cannot be worked out from the classes:
    // "UINT32" leads to TParametreCardinal, "LONGINT" to TParametreInteger and "TYPEDUREESTOCKEE"
    // to TParametreDuree. "DOUBLE", "REAL" and "SINGLE" are three separate entries, so a mix-up
    // between the floating types is caught.
    const std::pair<const char*, TClassRef> typesParametres[] = {
        {"BOOLEAN", ClassOf<TParametreBooleen>()}, {"UINT32", ClassOf<TParametreCardinal>()},
        {"LONGINT", ClassOf<TParametreInteger>()}, {"INT64", ClassOf<TParametreInt64>()},
        {"DOUBLE", ClassOf<TParametreDouble>()},   {"REAL", ClassOf<TParametreReal>()},
        {"SINGLE", ClassOf<TParametreSingle>()},   {"TDATETIME", ClassOf<TParametreTDateTime>()},
        {"TYPEDUREESTOCKEE", ClassOf<TParametreDuree>()}, {"STRING", ClassOf<TParametreString>()},
        {"WIDESTRING", ClassOf<TParametreWideString>()},  {"TOBJECT", ClassOf<TParametreObject>()},
        {"TYPEIDENT", ClassOf<TParametreIdent>()},
    };
    // The exact class is required, not just any answer: a type name tied to the wrong parameter
    // class fails as surely as one that is missing. The type name is added to the message, since
    // the two class references alone would not say which line of the table is wrong.
    for (const auto& [type, classe] : typesParametres)
        EXPECT_EQ(TCustomParametre::ClasseDeType(type), classe) << type;

    // Walks the field classes. A braced list in a range loop works only if all its elements have
    // one and the same type, so each goes through ClasseChamp, which yields a TClassChamp. Nothing
    // is created: the loop only questions the class descriptors.
    for (TClassChamp champ : {
        // There are fourteen field classes, from booleans to objects. Unlike the parameter table
        // above, no type names are written beside them: each class states the names it handles,
        // and those are the ones tested. A name added to a class is thus covered here without any
        // change, while a new field class needs to be added to this list.
        ClasseChamp<TChampBooleen>(), ClasseChamp<TChampCardinal>(), ClasseChamp<TChampInteger>(),
        ClasseChamp<TChampInt64>(), ClasseChamp<TChampDouble>(), ClasseChamp<TChampReal>(),
        ClasseChamp<TChampSingle>(), ClasseChamp<TChampTDateTime>(), ClasseChamp<TChampDuree>(),
        ClasseChamp<TChampString>(), ClasseChamp<TChampWideString>(), ClasseChamp<TChampIdent>(),
        ClasseChamp<TChampInterface>(), ClasseChamp<TChampObject>(),
         }) {
        // Interface and object fields stand for no type name: tables make them by the property's kind.
        const std::optional<std::vector<std::string>> types = champ->TypesGeres();
        // TypesGeres returns an optional, and value_or replaces a missing list with an empty one,
        // so the loop makes no turn for a class that handles no type name, instead of failing on
        // it. For the others, each announced name must lead to some field class. The check is for
        // a non-null answer only; it does not require the class found to be the one that announced
        // the name.
        for (const std::string& type : types.value_or(std::vector<std::string>{}))
            EXPECT_NE(TCustomChamp::ClasseDuType(type), nullptr) << type;
    }
    // Interface fields cannot be reached through the type-name lookup of the loop, so their maker
    // is checked directly. The creator only has to be set; it is not called.
    EXPECT_TRUE(CreateursChamps().Interface);
    // The same for object fields, the other class in the list that has no type name. If this maker
    // were left unset, the loop above would not notice, since it simply makes no turn for that
    // class.
    EXPECT_TRUE(CreateursChamps().Objet);
    // No reference field class appears in the loop above, so this line is the only one in the test
    // that covers how such fields are made.
    EXPECT_TRUE(CreateursChamps().Reference);

    // Being known by name and being able to be built are registered separately: TTable passed the
    // name lookup above, and here it must also have a maker. The maker is obtained by class
    // reference, and only its presence is checked; no table is constructed, so the test needs no
    // base.
    EXPECT_NE(CreateurTable(ClassOf<TTable>()), nullptr);
    // The network table has to have an answer of its own for its own class reference. Like TTable,
    // it is also in the list of classes known by name, so each of the two is checked on both
    // sides.
    EXPECT_NE(CreateurTable(ClassOf<TTableReseau>()), nullptr);
    // The four article classes must each have a descriptor that can be found from the class
    // reference. Only TArticleReseau is also in the name list above; for TArticle,
    // TArticleImportExport and TArticlePersistant this is the only registration tested for the
    // class itself. The message takes the name from the class, as there is no label beside it
    // here.
    for (TClassRef article : {ClassOf<TArticle>(), ClassOf<TArticleImportExport>(), ClassOf<TArticleReseau>(),
                              ClassOf<TArticlePersistant>()})
        EXPECT_NE(ClasseArticleDe(article), nullptr) << article->ClassName();
    // Published properties are looked up by their text name, so the spelling in the registration
    // must be exactly this one. The question is put to TArticlePersistant; a non-null answer shows
    // that the property can be reached from that class.
    EXPECT_NE(TInfosProprietes::Propriete(ClassOf<TArticlePersistant>(), "PositionFichier"), nullptr);
    // Each of the two properties has its own check, so that a registration that publishes one and
    // forgets the other is caught, and the failure shows which name is missing. As with the
    // makers, only presence is tested: the property is not read on any article.
    EXPECT_NE(TInfosProprietes::Propriete(ClassOf<TArticlePersistant>(), "Ident"), nullptr);
}

} // namespace
