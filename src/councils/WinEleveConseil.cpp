/*
 * Keeps the table of student delegates, each with a name, a class and possibly a student, and ties
 * it to the rest of the base. The constants at the top describe keys, stored layouts, dump and
 * merge checks, and TableEleveConseil hands them to the generic table engine.
 * InscrireTableElevesConseil registers what happens when a class, student, council or delegate
 * comes or goes. Most operations act on the current delegate, so a search or walk has to select it
 * first. Data of the old combined format arrives in two steps: the delegates with raw student
 * ranks, then the ranks turned into student numbers.
 */
#include "councils/WinEleveConseil.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "datafile/AccesTable.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/ListeCardinaux.h"
#include "lists/GestionEleves.h"
#include "lists/WinAffEleve.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RessourcesAnciennes.h"

using namespace cadre;

namespace eleves_conseil {
namespace {

using EC = TEleveConseil;
constexpr uint16_t MNomDelegue = VOK_MEMBRE(EC, Nom), LNomDelegue = VOK_LARGEUR(EC, Nom),
                   MEleveDelegue = VOK_MEMBRE(EC, Eleve), MClasseDelegue = VOK_MEMBRE(EC, Classe);

// The class leads the key, so the delegates of one class lie together in name order;
// ParcourirElevesConseilDeClasse depends on that.
constexpr PartieCle CleClasseNomDelegue[] = {{MClasseDelegue, 4, ComparerCardinaux},
                                             {MNomDelegue, LNomDelegue, ComparerChainesCourtes}};
constexpr PartieCle CleNomDelegue[] = {{MNomDelegue, LNomDelegue, ComparerChainesCourtes}};
constexpr PartieCle CleEleveDelegue[] = {{MEleveDelegue, 4, ComparerCardinaux}};
// Only the key of class and name is unique: the same name may appear in two classes, and a student
// may stand behind several delegates. The order of this array must match the values of
// IndexEleveConseil.
constexpr Index IndexDelegue[] = {{true, CleClasseNomDelegue}, {false, CleNomDelegue}, {false, CleEleveDelegue}};

// Student Ident 0 is none; an unknown student or class drops the record.
constexpr Champ ChampsDelegueAvant1105[] = {
    {0, 4, MembreIdent, 4},
    {4, 20, MNomDelegue, LNomDelegue, Conversion::Texte},
    {24, 4, VOK_REFERENCE(EC, Eleve, TableEleve, AbandonnerSiInconnue)},
    {28, 4, VOK_REFERENCE(EC, Classe, TableClasse, Abandonner)},
};
// The name takes 31 bytes from 4 to 34, and byte 35 is left unused so that the student starts at
// 36. In the older layout 20 bytes from 4 end exactly at 24, where the student follows.
constexpr Champ ChampsDelegueCourants[] = {
    {0, 4, MembreIdent, 4},
    {4, 31, MNomDelegue, LNomDelegue, Conversion::Texte},
    {36, 4, VOK_REFERENCE(EC, Eleve, TableEleve, AbandonnerSiInconnue)},
    {40, 4, VOK_REFERENCE(EC, Classe, TableClasse, Abandonner)},
};
constexpr Disposition DispositionsDelegue[] = {
    {TailleEnregistrementEleveConseilAvant1105, ChampsDelegueAvant1105, {11, 0, 5, 0}, 4},
    {TailleEnregistrementEleveConseil, ChampsDelegueCourants},
};

// The student is dumped below its delegate only when there is one.
constexpr ChampTrace TraceDelegue[] = {
    {"Nom = '%s';", MNomDelegue, LNomDelegue},
    {"Eleve = %d;", MEleveDelegue, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentEleve,
     [](uint32_t eleve, int32_t indentation) { return TracerEleve(eleve, 0, "", indentation); }},
    {"Classe = %d;", MClasseDelegue, 4, GenreTrace::Reference, nullptr, &TableClasse},
};

// The merge: a student (when there is one) and the class must come with the delegate.
constexpr ControleReference ReferencesDelegue[] = {
    {MEleveDelegue, &TableEleve, true, "NumeroEleve incorrect pour l' eleveConseil "},
    {MClasseDelegue, &TableClasse, false, "NumeroClasse incorrect pour l' eleveConseil "},
};

EC* DelegueDeTravail() { return ElevesConseil::Courant(); }
// Gives 0 without a working record, which lets callers test for a current delegate by number
// alone.
uint32_t NumeroDelegueDeTravail()
{
    EC* d = DelegueDeTravail();
    return d ? XiNumeroCourant(d) : 0;
}

// An unknown student can be repaired by detaching it, since 0 is a valid value. A wrong class has
// no repair of its own because a delegate cannot do without one; the deletion given as last
// argument is there for that. The nameless class counts as wrong too.
bool VerifierDelegueCourant(bool reparer, bool signaler)
{
    return ElevesConseil::VerifierLeCourant(
        reparer, signaler,
        [](const EC& d) {
            const char* impossible = "Correction impossible pour l' eleveConseil ";
            return std::vector<TestArticle>{
                {"NumeroEleve incorrect pour l' eleveConseil ", impossible,
                 [&d] { return d.Eleve == 0 || EleveExiste(d.Eleve); }, [] { RetablirEleveDeEleveConseilCourant(); }},
                {"NumeroClasse incorrect pour l' eleveConseil ", impossible,
                 [&d] { return ClasseExiste(d.Classe) && d.Classe != ClasseSansNom(); }},
            };
        },
        [](uint32_t n) { Supprimer(TableEleveConseil, n, true); });
}

std::string NomDeDelegueVu(uint32_t n) { return ElevesConseil::Texte(n, {MNomDelegue, LNomDelegue}); }
uint32_t SansCivilite(uint32_t) { return 0; }

// A delegate of the old combined list: its class an old resource rank, its student the rank the stream gave
// (ReporterElevesDesElevesConseil turns it once the students are read). A class that did not come passes the
// record over; a name its class already has stops the load, but in bases before version 8, which take it.
uint32_t DelegueDuFlux(const TParticipantFlux& p)
{
    // Translated in place: on success the variable holds the class number that the creation and
    // the search below need.
    uint32_t classe = p.Classe;
    if (!TraduireRessourceAncienne(classe, GenreRessource::Classe))
        return 0;
    if (CreerEleveConseil(p.Nom, classe)) {
        // Written directly rather than through ChangerEleveDeEleveConseilCourant, which would look
        // the rank up as a student number and refuse or misread it.
        if (p.Eleve != 0)
            ElevesConseil::Modifier(2, [&](EC& d) { d.Eleve = p.Eleve; });
        return NumeroDelegueDeTravail();
    }
    // The delegate already there is answered as it stands; the student rank of this stream record
    // is not written to it.
    if (p.Avant8 && ChercherEleveConseilParClasseEtNom(classe, p.Nom))
        return NumeroDelegueDeTravail();
    // Both this case and a class that did not come answer 0; the result code is what tells a
    // failed load from a record passed over.
    XiResultat = -2;
    return 0;
}

// Each delegate of the table current in turn for the routine, the current record kept.
void PourChaqueDelegue(const Table& t, const std::function<void()>& routine)
{
    // False carries the walk on, so the routine cannot stop it early.
    Parcourir(t, 0, [&] {
        routine();
        return false;
    });
}

} // namespace
} // namespace eleves_conseil

using namespace eleves_conseil;

// Binds the constants above to the table name and record size. The merge key is the name alone
// because the class, a reference, is translated separately.
const Table TableEleveConseil{
    .nom = "ELEVECONSEIL",
    .module = 0x24,
    .tailleArticle = sizeof(TEleveConseil),
    .index = IndexDelegue,
    .dispositions = DispositionsDelegue,
    // Merges take the destination's delegate of the same class and name (index 3).
    .membreCle = MNomDelegue,
    .largeurCle = LNomDelegue,
    .libelle = "EleveConseil",
    .trace = TraceDelegue,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour l' eleveConseil ",
    .references = ReferencesDelegue,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TEleveConseil>,
    .verifierCourant = VerifierDelegueCourant,
};

void InscrireTableElevesConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableEleveConseil);
    // Lets the code common to all participant genres reach this table, read a delegate's name and
    // create one from the old stream.
    InscrireGenreParticipant(GenreParticipantConseil::Eleve,
                             {&TableEleveConseil, NomDeDelegueVu, SansCivilite, DelegueDuFlux});
    // Deleting a delegate deletes its convocations. The 1 is the usage bit that
    // TesterSuppressionEleveConseilCourant passes to UtilisationDe to ask about them.
    InscrireReferenceRemplacee(
        TableEleveConseil, RangSuppressionEleveConseil::Convocations, 1,
        [](uint32_t n, const std::function<bool()>& routine) {
            return ParcourirConvocationsDeParticipant(GenreParticipantConseil::Eleve, n, routine);
        },
        [] { SupprimerConvocationConseilCourante(); });
    // A class takes its delegates with it; a student that goes leaves its delegates without student.
    InscrireReferenceRemplacee(TableClasse, RangSuppressionClasse::Conseils, BitUtilisationClasse::Conseils,
                               ParcourirElevesConseilDeClasse, [] { SupprimerEleveConseilCourant(); });
    // Detaching sets the student to 0 and so changes the very key being walked: the walk must not
    // rely on the record it has just handed over to find the next.
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::ConseilsDetaches, [](uint32_t eleve) {
        ParcourirElevesConseilDeEleve(eleve, [] {
            RetablirEleveDeEleveConseilCourant();
            return false;
        });
    });
    // A new council convokes the delegates of its class.
    InscrireEtapeCreation(TableConseilDeClasse, RangCreationConseil::DeleguesEleves, [](uint32_t conseil) {
        // The council has to be current for ConvoquerEleveConseilCourant, which takes it from the
        // table; the guard gives back the council that was current before.
        XiPositionGuard garde(ConseilsDeClasse::Courant());
        if (!LireConseil(conseil))
            return;
        // The walk makes each delegate current in turn, the second thing the convocation needs.
        // False is answered whatever the result, so one refused convocation does not stop the
        // others.
        ParcourirElevesConseilDeClasse(ClasseDuConseilCourant(), [] {
            ConvoquerEleveConseilCourant();
            return false;
        });
    });
    // This step has to wait for the students, because the ranks held by the delegates can be
    // translated only once those are read.
    InscrireEtapeApresAncienFormat(ReporterElevesDesElevesConseil);

    // A student leaving its class: its delegates deleted, or left without student.
    CrochetsDesRelationsRessourceEleve().RetirerEleveDuConseil = [](uint32_t eleve, bool supprimer) {
        ParcourirElevesConseilDeEleve(eleve, [supprimer] {
            if (supprimer)
                SupprimerEleveConseilCourant();
            else
                RetablirEleveDeEleveConseilCourant();
            return false;
        });
    };
    auto& liste = CrochetsDeLaListeEleves();
    liste.EstDelegue = EleveEstDelegue;
    // Carries a student's new name to each delegate record tied to the student; a student who is
    // no delegate gives an empty walk.
    liste.RenommerDelegue = [](uint32_t eleve, const std::string& nom) {
        ParcourirElevesConseilDeEleve(eleve, [&] {
            RenommerEleveConseilCourant(nom);
            return false;
        });
    };
    // The switch of student management: the delegates of both kinds are dropped when it goes on (they are then
    // chosen among the students and guardians), and lose their student and guardian when it goes off.
    auto& gestion = CrochetsDeLaGestionEleves();
    // One delegate of either kind, student or parent, is enough to answer true.
    gestion.ExistentDelegues = [] { return NombreElevesConseil() != 0 || NombreParentsDEleveConseil() != 0; };
    gestion.SupprimerDelegues = [] {
        SupprimerTousLesElevesConseil();
        SupprimerTousLesParentsDEleveConseil();
    };
    gestion.DetacherDelegues = [] {
        // Delegates already without student are passed over, which avoids rewriting records that
        // would not change.
        PourChaqueDelegue(TableEleveConseil, [] {
            if (ElevesConseil::Courant()->Eleve != 0)
                RetablirEleveDeEleveConseilCourant();
        });
        PourChaqueDelegue(TableParentDEleveConseil, [] {
            if (ParentsDEleveConseil::Courant()->Responsable != 0)
                ChangerResponsableParentDEleveConseilCourant(0);
        });
    };
}

// The new delegate has no student yet; ChangerEleveDeEleveConseilCourant sets one afterwards.
// Class 0 passes without a check here, whereas ChangerClasseEleveConseilCourant refuses it. A name
// the class already has makes the creation fail on the unique key.
bool CreerEleveConseil(std::string_view nom, uint32_t classe)
{
    if (classe != 0 && !ClasseExiste(classe))
        return false;
    return ElevesConseil::Creer([&](EC& d) {
        d.Classe = classe;
        PoserTexte(&d, MNomDelegue, LNomDelegue, nom);
    });
}

bool AjouterEleveConseilCourant() { return ElevesConseil::Ajouter(); }

bool SupprimerEleveConseilCourant()
{
    // The number is tested first so that nothing is attempted when no delegate is current.
    return NumeroDelegueDeTravail() != 0 && SupprimerCourant(TableEleveConseil, true);
}
bool SupprimerEleveConseil(uint32_t delegue) { return Supprimer(TableEleveConseil, delegue, true); }

bool SupprimerElevesConseilDeListe(std::vector<uint32_t>& delegues)
{
    return PourChaqueDuVecteur(TableEleveConseil, delegues, [] { return SupprimerEleveConseilCourant(); });
}

// Goes through the deletion of each single delegate rather than clearing the table at once, so
// that the convocations registered as dependent go too.
bool SupprimerTousLesElevesConseil()
{
    return ViderTable(TableEleveConseil, [] { return SupprimerEleveConseilCourant(); });
}

// The first argument of these modifying calls is the field number: 0 for the name, 1 for the
// class, 2 for the student. TraceDelegue lists the student before the class, so its order must not
// be used for them.
bool RenommerEleveConseilCourant(std::string_view nom)
{
    return ElevesConseil::ModifierTexte(0, {MNomDelegue, LNomDelegue}, nom);
}

// Class 0, the nameless class and an unknown class are refused, in line with what
// VerifierDelegueCourant accepts.
bool ChangerClasseEleveConseilCourant(uint32_t classe)
{
    return ElevesConseil::ModifierReferenceRequise(1, MClasseDelegue, classe, [](uint32_t c) {
        return c != 0 && c != ClasseSansNom() && ClasseExiste(c);
    });
}

// A student of 0 detaches the delegate and needs no lookup; another number must exist, and is
// tested before the record is touched.
bool ChangerEleveDeEleveConseilCourant(uint32_t eleve)
{
    return (eleve == 0 || EleveExiste(eleve)) && ElevesConseil::Modifier(2, [&](EC& d) { d.Eleve = eleve; });
}

bool RetablirEleveDeEleveConseilCourant() { return ChangerEleveDeEleveConseilCourant(0); }

// Only the uses asked for are looked up and answered. If a delegate has convocations but the mask
// asks only for unavailabilities, the answer is 0, so 0 means free of the uses asked, not of both.
uint32_t TesterSuppressionEleveConseilCourant(uint32_t demandes)
{
    const uint32_t n = NumeroDelegueDeTravail();
    uint32_t trouves = 0;
    if ((demandes & UtilisationEleveConseil::Convocations) && UtilisationDe(TableEleveConseil, n, 1))
        trouves |= UtilisationEleveConseil::Convocations;
    if ((demandes & UtilisationEleveConseil::Indisponibilites) && UtilisationDe(TableEleveConseil, n, 2))
        trouves |= UtilisationEleveConseil::Indisponibilites;
    return trouves;
}

bool EleveConseilCourantUtilise() { return TesterSuppressionEleveConseilCourant(3) != 0; }

// The search would move the delegate table, so it runs with the current record kept. Painting a
// student list can thus ask this without disturbing an operation under way.
bool EleveEstDelegue(uint32_t eleve)
{
    return eleve != 0 && SansChangerCourant(TableEleveConseil, [&] { return ChercherEleveConseilParEleve(eleve); });
}

bool ChercherEleveConseilParIdent(uint32_t ident) { return ElevesConseil::ChercherParIdent(ident); }
// Both parts of the unique key are filled in, so at most one delegate matches; when found it
// becomes the current one.
bool ChercherEleveConseilParClasseEtNom(uint32_t classe, std::string_view nom)
{
    return ElevesConseil::ChercherParCle(IndexEleveConseil::ClasseNom, [&](EC& d) {
        d.Classe = classe;
        PoserTexte(&d, MNomDelegue, LNomDelegue, nom);
    });
}
// Student 0 is refused because it marks delegates without student: searching for it would find one
// of those. When a student has several delegates, only one is made current.
bool ChercherEleveConseilParEleve(uint32_t eleve)
{
    return eleve != 0 && ElevesConseil::ChercherParCle(IndexEleveConseil::Eleve, [&](EC& d) { d.Eleve = eleve; });
}
bool LireEleveConseil(uint32_t delegue) { return ElevesConseil::Chercher(delegue); }
uint32_t IdentEleveConseil(uint32_t delegue) { return ElevesConseil::Ident(delegue); }
uint32_t EleveConseilDIdent(uint32_t ident) { return ElevesConseil::DeIdent(ident); }
bool ExisteEleveConseilDIdent(uint32_t ident) { return ElevesConseil::ExisteParIdent(ident); }
uint32_t NombreElevesConseil() { return ElevesConseil::Nombre(); }
std::string NomEleveConseilCourant() { return ElevesConseil::Texte({MNomDelegue, LNomDelegue}); }
std::string NomDeEleveConseil(uint32_t delegue) { return NomDeDelegueVu(delegue); }
std::string EMailEleveConseilCourant()
{
    // The number is checked as well as the pointer, since the buffer may exist while no delegate
    // is current. The address is the student's, so a delegate without student gives an empty text.
    const EC* d = NumeroDelegueDeTravail() ? DelegueDeTravail() : nullptr;
    return d && d->Eleve != 0 ? EmailEleve(d->Eleve) : "";
}
std::string EMailDeEleveConseil(uint32_t delegue)
{
    // Reads the student by delegate number with 0 as fallback, so an unknown delegate and one
    // without student both give an empty text.
    const uint32_t eleve = ElevesConseil::Sur(delegue, uint32_t{0}, [](const EC& d) { return uint32_t(d.Eleve); });
    return eleve != 0 ? EmailEleve(eleve) : "";
}

bool ParcourirElevesConseil(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableEleveConseil, index, routine);
}

// Starts at the first key of the class and goes on while the class stays the same: for class 12 it
// takes the names in order and ends at the first record of class 13. The routine answers true to
// stop.
bool ParcourirElevesConseilDeClasse(uint32_t classe, const std::function<bool()>& routine)
{
    return ParcourirDepuisCle(
        TableEleveConseil, IndexEleveConseil::ClasseNom, [&](void* a) { static_cast<EC*>(a)->Classe = classe; },
        [&](const void* a) { return static_cast<const EC*>(a)->Classe == classe; }, routine);
}

// Without the test on 0, the walk would take in all the delegates that have no student.
bool ParcourirElevesConseilDeEleve(uint32_t eleve, const std::function<bool()>& routine)
{
    return eleve != 0 && ParcourirValeur(TableEleveConseil, IndexEleveConseil::Eleve, MEleveDelegue, eleve, routine);
}

// Needs both a current council and a current delegate, and answers false if one is lacking. The
// const_cast only serves the signature of XiNumeroCourant; the council is not changed.
bool ConvoquerEleveConseilCourant()
{
    const TConseilDeClasse* c = ConseilsDeClasse::Courant();
    const uint32_t delegue = NumeroDelegueDeTravail();
    return c && delegue != 0 &&
           CreerConvocationConseil(XiNumeroCourant(const_cast<TConseilDeClasse*>(c)), GenreParticipantConseil::Eleve,
                                   delegue);
}

// Until this has run, the student field of a delegate from the old stream holds a rank and must
// not be used as a student number. Each one is replaced by its translation and the record written
// back.
void ReporterElevesDesElevesConseil()
{
    TraduireApresFluxAncien(TableEleveConseil, [](void* h) {
        Poser32(h, MEleveDelegue, ReferenceTraduite(Lire32(h, MEleveDelegue), TableEleve.nom));
        XiModifier(h);
    });
}

bool VerifierTableElevesConseil(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableEleveConseil, VerifierDelegueCourant, reparer, signaler);
}

std::string TracerEleveConseilCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                      bool recursif, bool idents)
{
    // The indentation is third among the parameters here but last in the call. Numbers and
    // booleans convert into each other silently, so a swapped order would still compile.
    return TracerCourant(TableEleveConseil, champs, suffixe, recursif, idents, indentation);
}

std::string TracerEleveConseil(uint32_t delegue, uint64_t champs, const std::string& suffixe, int32_t indentation,
                               bool recursif, bool idents)
{
    return Tracer(TableEleveConseil, delegue, champs, suffixe, recursif, idents, indentation);
}
