// A school with every record table filled, under the program's start-up: after each deletion, merge,
// transfer between establishments, conversion and save and reopen, every reference of every record
// still names a record, and the base's own check finds nothing it did not find before.

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTranslation.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/ChangementAnnee.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/EtatsCours.h"
#include "model/records/Cours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/Calendriers.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/Classes.h"
#include "model/records/Disponibilites.h"
#include "model/records/Domaines.h"
#include "model/records/Eleves.h"
#include "model/records/Familles.h"
#include "model/records/Groupes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Niveaux.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsGroupeMatiere.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/TablesReference.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"
#include "support/ReferencesPendantes.h"
#include "support/TablesDeTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include "publication/WinPublication.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vok::test::ReferencesPendantes;
using vok::test::VerificationDeLaBase;
using S = TypeDomaineHebdomadaire;

// The records of the school, by what they are.
struct Ecole {
    uint32_t principal = 0, second = 0;
    uint32_t prof1 = 0, prof2 = 0, prof3 = 0;
    uint32_t maths = 0, francais = 0;
    uint32_t classe6A = 0, classe5C = 0, partition = 0, partie1 = 0, partie2 = 0;
    uint32_t groupe = 0;
    uint32_t salle1 = 0, salle2 = 0, groupeSalles = 0;
    uint32_t eleve1 = 0, eleve2 = 0, responsable = 0;
    uint32_t niveau = 0, famille = 0, pole = 0;
    uint32_t divisionGEP = 0, groupeGEP = 0, professeurGEP = 0, matiereGEP = 0, modaliteGEP = 0, mefGEP = 0;
    uint32_t eleveGEP = 0, responsableGEP = 0, serviceGEP = 0, salleGEP = 0, disciplineGEP = 0, libelle = 0;
    uint32_t ponderation = 0, modalite = 0, mef = 0;
    uint32_t cours = 0, pere = 0, fils = 0, relationProf1 = 0, precision = 0;
};

// Reads the number of the record held in the table's buffer. It must be called right after the
// creation or search that made the record current: `prof1` is taken before MARTIN is created,
// because after that the same call would return MARTIN's number.
uint32_t Courant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

// The fixture builds the school in `SetUp`, lets a test change it, then `Verifier` judges the
// result against the list `avant` taken before the change. Records are reached by the numbers kept
// in `ecole`, while many of the operations act on the current record, so tests search for a record
// before calling them.
class ReferencesTest : public vok::test::TablesDeTest {
protected:
    // The merge test builds its second school in `Slot + 1`, that is 38, so that slot has to stay
    // free as well.
    static constexpr int32_t Slot = 37;
    ReferencesTest() : TablesDeTest(Slot, {}) {}

    void SetUp() override
    {
        // The parent prepares the tables first, since filling needs them. A dangling reference
        // here stops the set-up, because a later failure could then not be put down to the
        // operation under test.
        TablesDeTest::SetUp();
        RemplirEcole(ecole);
        ASSERT_EQ(ReferencesPendantes(), std::vector<std::string>{});
        // The messages are kept even though none is expected: if the school did trigger one, it is
        // reported here once and does not come back as new after each operation.
        avant = VerificationDeLaBase().Signales;
        EXPECT_EQ(avant, std::vector<std::string>{});
    }
    void TearDown() override
    {
        // The fixture's slot is made current again before the parent's teardown, so that the
        // teardown runs on this base even when a test left another slot current.
        NumeroBaseCourante = Slot;
        TablesDeTest::TearDown();
    }

    // Every reference still names a record, and the base's check finds nothing new.
    void Verifier(const std::string& etape)
    {
        SCOPED_TRACE(etape);
        // The list itself is compared with an empty one, not its size, so a failure prints each
        // dangling reference.
        EXPECT_EQ(ReferencesPendantes(), std::vector<std::string>{});
        const vok::test::ResultatVerification r = VerificationDeLaBase();
        std::vector<std::string> nouveaux;
        // Messages are matched by their whole text. With A in `avant`, a check giving A and B
        // reports B alone, and a second copy of A goes unnoticed. A message that quotes a value
        // changed by the operation counts as new.
        for (const std::string& t : r.Signales)
            if (std::find(avant.begin(), avant.end(), t) == avant.end())
                nouveaux.push_back(t);
        EXPECT_EQ(nouveaux, std::vector<std::string>{});
    }

    // Fills the current base, whatever its slot, and writes the record numbers into `e`. It is
    // static and takes its target as a parameter because the merge test and the deletion loop also
    // fill schools of their own. Records are created before those that refer to them, so a new
    // section belongs after all the tables it points to. A failed creation is reported but does
    // not stop the filling, so the first failure listed is the one to look at.
    static void RemplirEcole(Ecole& e)
    {
        // A year of 52 weeks from Monday 3 September 2029.
        TypeInfosBase& infos = InfosBase();
        // The two fortnight sets start empty and share out the 52 weeks: week 1 goes to Q1, week 2
        // to Q2, and so on, 26 in each. The year change test expects this same split after its
        // rebuild.
        infos.SemainesAnnee = S::Toutes();
        infos.SemainesQ1 = S::Vide();
        infos.SemainesQ2 = S::Vide();
        for (int32_t w = 1; w <= 52; ++w)
            (w % 2 ? infos.SemainesQ1 : infos.SemainesQ2).Inclure(w);
        infos.SemainesFeriees = S::Vide();
        infos.DateDebutAnnee = 47364;
        // Both ends are included: 52 weeks make 364 days, so the last day is 47364 + 363 = 47727.
        // The dates must be set before the school weeks are computed on the next line.
        infos.DateFinAnnee = infos.DateDebutAnnee + 363;
        CalculerSemainesAnneeScolaire();
        // Establishments and reference tables.
        e.principal = EtablissementParDefaut();
        EXPECT_TRUE(cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0690001A");
        }));
        e.second = Courant(TableEtablissement);
        // The title is not created here: it comes from the records already in the table after
        // initialisation, and `back()` needs at least one of them. The guardian and the GEP
        // guardian below share it.
        const uint32_t civilite = cadre::NumerosDansIndex(TableCivilite, 0).back();
        EXPECT_TRUE(CreerVille("LYON"));
        EXPECT_TRUE(CreerNiveau("6e"));
        e.niveau = Courant(TableNiveau);

        // Teachers and subjects.
        EXPECT_TRUE(CreerProfesseur("DUPONT", "Jean"));
        e.prof1 = Courant(TableProfesseur);
        EXPECT_TRUE(CreerProfesseur("MARTIN", "Anne"));
        e.prof2 = Courant(TableProfesseur);
        EXPECT_TRUE(CreerProfesseur("DURAND", "Paul"));
        e.prof3 = Courant(TableProfesseur);
        EXPECT_TRUE(CreerInfosProfesseur(e.prof1));
        EXPECT_TRUE(CreerPoleDisciplinaire("Sciences"));
        e.pole = Courant(TablePoleDisciplinaire);
        EXPECT_TRUE(CreerRelationProfPole(e.prof1, e.pole));
        EXPECT_TRUE(CreerMatiere("MATHS", "Mathematiques"));
        e.maths = Courant(TableMatiere);
        EXPECT_TRUE(CreerMatiere("FRANC", "Francais"));
        e.francais = Courant(TableMatiere);

        // Classes, a partition of two parts, a group, rooms and a room group.
        EXPECT_TRUE(CreerClasse("6A"));
        e.classe6A = Courant(TableClasse);
        EXPECT_TRUE(CreerClasse("5C"));
        e.classe5C = Courant(TableClasse);
        // Acts on the current class, which is still 5C. It gives the second establishment a class
        // that refers to it, without which deleting or transferring that establishment would have
        // little to prove.
        EXPECT_TRUE(ModifierEtablissementClasseCourante(e.second));
        EXPECT_TRUE(CreerPartition("Groupes", e.classe6A, 0));
        e.partition = Courant(TablePartition);
        EXPECT_TRUE(CreerPartieDeClasse("6A1", e.classe6A, e.partition, false));
        e.partie1 = Courant(TablePartieDeClasse);
        EXPECT_TRUE(CreerPartieDeClasse("6A2", e.classe6A, e.partition, false));
        e.partie2 = Courant(TablePartieDeClasse);
        EXPECT_TRUE(groupes::CreerGroupe("GRP"));
        e.groupe = Courant(groupes::TableGroupe);
        EXPECT_TRUE(CreerRelationGroupeComposante(e.groupe, e.classe6A, GenreRessource::Classe));
        EXPECT_TRUE(CreerRelationGroupeMatiere(e.groupe, e.maths));
        EXPECT_TRUE(CreerRelationClasseMatiere(e.classe6A, e.maths, 1));
        EXPECT_TRUE(CreerSalle("R1"));
        e.salle1 = Courant(TableSalle);
        EXPECT_TRUE(CreerSalle("R2"));
        e.salle2 = Courant(TableSalle);
        EXPECT_TRUE(CreerSalle("GRP2"));
        e.groupeSalles = Courant(TableSalle);
        // The buffer still holds the room just created, so it can be changed and written back
        // without a search. The count of 2 matches the two member rooms linked below.
        auto* s = cadre::Article<TSalle>(TableSalle);
        s->NombreDOccurences = 2;
        EXPECT_TRUE(XiModifier(s));
        EXPECT_TRUE(CreerRelationSalles(e.groupeSalles, e.salle1, 1));
        EXPECT_TRUE(CreerRelationSalles(e.groupeSalles, e.salle2, 2));
        EXPECT_TRUE(CreerPriorite(e.groupeSalles, e.prof1, GenreRessource::Professeur, 1));

        // Students, their class and part, their subject and their guardian.
        for (auto [nom, numero] : {std::pair{"ALBERT", &e.eleve1}, std::pair{"BERNARD", &e.eleve2}}) {
            // The buffer is reset, then named, then added. Resetting after the name would lose it,
            // and skipping the reset would carry the first student's fields into the second.
            InitialiserArticleEleve();
            cadre::PoserTexte(cadre::Handle(TableEleve), offsetof(TEleve, Nom), 26, nom);
            EXPECT_TRUE(AjouterEleveCourant());
            *numero = Courant(TableEleve);
        }
        // The first student receives the relations and the guardian. The second is given none, so
        // the school also holds a student with nothing attached.
        EXPECT_TRUE(CreerRelationRessourceEleve(e.classe6A, e.eleve1, GenreRessource::Classe));
        EXPECT_TRUE(CreerRelationRessourceEleve(e.partie1, e.eleve1, GenreRessource::Partie));
        EXPECT_TRUE(CreerRelationMatiereEleve(e.maths, e.eleve1, 1));
        EXPECT_TRUE(CreerResponsable("ALBERT", "Marc", "1 rue des Lilas", civilite));
        e.responsable = Courant(TableResponsable);
        // The new guardians record becomes the current one, and the next line writes the guardian
        // into it. Nothing may move that table's current record between the two.
        EXPECT_TRUE(CreerResponsablesEleve(e.eleve1));
        EXPECT_TRUE(ModifierResponsable1ResponsablesEleveCourant(e.responsable));

        // A family of teachers, an availability.
        EXPECT_TRUE(CreerFamille("Equipe", GenreFamille::Professeur));
        e.famille = Courant(TableFamille);
        EXPECT_TRUE(CreerSousFamille("Matin", e.famille));
        EXPECT_TRUE(PlacerRessourceDansSousFamille(Courant(TableSousFamille), e.prof1));
        EXPECT_TRUE(CreerDisponibilite(GA_Professeur, e.prof2, 0, InfosBase().SemainesAnnee, 3, 1));

        // The GEP tables.
        EXPECT_TRUE(CreerModaliteGEP("S"));
        e.modaliteGEP = Courant(TableModaliteGEP);
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante("4B");
        EXPECT_TRUE(AjouterDivisionGEPCourante());
        e.divisionGEP = Courant(TableDivisionGEP);
        // 5C was the last class created, so 6A has to be made current again before its GEP
        // division is set. Without this search the link would go to the wrong class.
        EXPECT_TRUE(cadre::Chercher(TableClasse, e.classe6A));
        EXPECT_TRUE(ModifierDivisionGEPClasseCourante(e.divisionGEP));
        EXPECT_TRUE(CreerGroupeGEP(e.principal, "G1"));
        e.groupeGEP = Courant(TableGroupeGEP);
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant("N1", "DUPONT", "Jean");
        EXPECT_TRUE(AjouterProfesseurGEPCourant());
        e.professeurGEP = Courant(TableProfesseurGEP);
        EXPECT_TRUE(CreerRelationProfesseurProfesseurGEP(e.prof1, e.professeurGEP, "N1"));
        EXPECT_TRUE(CreerDisciplineGEP("L1300"));
        e.disciplineGEP = Courant(TableDisciplineGEP);
        // Like the title, the discipline is taken from the records present after initialisation.
        // It is linked to the new GEP discipline so that deleting the latter has a reference to
        // clear.
        const uint32_t discipline = cadre::NumerosDansIndex(TableDiscipline, 0).back();
        EXPECT_TRUE(cadre::Chercher(TableDiscipline, discipline));
        EXPECT_TRUE(ModifierDisciplineGEPDiscipline(e.disciplineGEP));
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante("030201", "MATHS", "Maths", "Mathematiques");
        EXPECT_TRUE(AjouterMatiereGEP());
        e.matiereGEP = Courant(TableMatiereGEP);
        EXPECT_TRUE(CreerRelationMatiereMatiereGEP(e.maths, e.matiereGEP, "MATHS", "030201"));
        InitialiserMEFGEP();
        FixerCodesMEFGEP("10010012110", "");
        EXPECT_TRUE(AjouterMEFGEP());
        e.mefGEP = Courant(TableMEFGEP);
        EXPECT_TRUE(AjouterRelationDivisionMEFGEP(e.divisionGEP, e.mefGEP));
        EXPECT_TRUE(CreerRelationMatiereMEFGEP(e.matiereGEP, e.mefGEP, 2));
        EXPECT_TRUE(CreerRelationGroupeDivisionGEP(true, e.groupeGEP, e.divisionGEP));
        InitialiserResponsableGEP();
        FixerIdentiteResponsableGEPCourant("ALBERT", "Marc", "1 rue des Lilas");
        // Written straight into the buffer, so it must come after the reset and before the
        // addition that stores the record.
        cadre::Article<TResponsableGEP>(TableResponsableGEP)->Civilite = civilite;
        EXPECT_TRUE(AjouterResponsableGEPCourant());
        e.responsableGEP = Courant(TableResponsableGEP);
        EXPECT_TRUE(CreerResponsablesEleveGEP(1));
        // This number stays local because no test needs it by name: the GEP student below is what
        // refers to the record.
        const uint32_t paire = Courant(TableResponsablesEleveGEP);
        // The field is changed in the buffer after the record was created, so the `XiModifier`
        // below is needed to store it.
        cadre::Article<TResponsablesEleveGEP>(TableResponsablesEleveGEP)->ResponsableGEP1 = e.responsableGEP;
        EXPECT_TRUE(XiModifier(cadre::Handle(TableResponsablesEleveGEP)));
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant("ALBERT", "Luc", 40000.0);
        auto* eg = cadre::Article<TEleveGEP>(TableEleveGEP);
        // The three references are set between the reset and the addition. They make the student
        // depend on a division, a MEF and a guardians record, each of which a deletion may have to
        // detach.
        eg->DivisionGEP = e.divisionGEP;
        eg->MEFGEP = e.mefGEP;
        eg->ResponsablesEleveGEP = paire;
        EXPECT_TRUE(AjouterEleveGEPCourant());
        e.eleveGEP = Courant(TableEleveGEP);
        EXPECT_TRUE(CreerRelationGroupeEleveGEP(e.eleveGEP, e.groupeGEP));
        EXPECT_TRUE(CreerRelationMatiereEleveGEP(1, e.eleveGEP, e.matiereGEP));
        EXPECT_TRUE(CreerSalleGEP("S101"));
        e.salleGEP = Courant(TableSalleGEP);
        // The room current at this point is not necessarily R1, since the room group was created
        // last, so R1 is searched for before its GEP room is set.
        EXPECT_TRUE(cadre::Chercher(TableSalle, e.salle1));
        EXPECT_TRUE(ModifierSalleGEPSalleCourante(e.salleGEP));
        EXPECT_TRUE(cadre::Chercher(TableEleve, e.eleve1));
        EXPECT_TRUE(ModifierEleveGEPEleveCourant(e.eleveGEP));
        InitialiserServiceGEP();
        auto* sv = cadre::Article<TServiceGEP>(TableServiceGEP);
        // The type 0 goes with a division number in `GroupeOuDivision` below. The field can name
        // one of two kinds of record, so the type and the number have to be changed together.
        sv->TypeGroupe = 0;
        cadre::PoserTexte(sv, offsetof(TServiceGEP, Matricule), 6, "030201");
        // One service refers to a modality, a subject, a teacher, a division and an establishment
        // at once, so the deletion of a GEP teacher or a GEP subject meets this record among the
        // others to update.
        sv->ModaliteGEP = e.modaliteGEP;
        sv->MatiereGEP = e.matiereGEP;
        sv->ProfesseurGEP = e.professeurGEP;
        sv->GroupeOuDivision = e.divisionGEP;
        sv->Etablissement = e.principal;
        sv->ModaliteDElection = 2;
        EXPECT_TRUE(AjouterServiceGEP());
        e.serviceGEP = Courant(TableServiceGEP);

        // A MEF of the level, derived from the GEP MEF, which a student follows.
        EXPECT_TRUE(CreerMEF("2GT", "1", "2NDE", "Seconde generale", false));
        e.mef = Courant(TableMEF);
        // Gives the level a record that depends on it, so that the level's deletion has a
        // reference to clear. The MEF is still current from its creation.
        EXPECT_TRUE(ModifierNiveauMEFCourant(e.niveau));
        EXPECT_TRUE(ModifierMEFGEPMEFCourant(e.mefGEP));
        EXPECT_TRUE(cadre::Chercher(TableEleve, e.eleve1));
        EXPECT_TRUE(ModifierMEFEleveCourant(e.mef));

        // Weightings and modalities.
        EXPECT_TRUE(CreerPonderation(2.5, 2, false));
        e.ponderation = Courant(TablePonderation);
        EXPECT_TRUE(CreerModalite(e.modaliteGEP, "AP", "Accompagnement"));
        e.modalite = Courant(TableModalite);

        // Courses: one with teachers, class, part, group and rooms, a precision and a precision entry; a
        // father and its son.
        EXPECT_TRUE(AjouterLibelleCours("TP"));
        e.libelle = Courant(TableLibelleCours);
        // `Cours` leaves the new course current, and the label on the next line is set on the
        // current course. Adding the relations first could move it.
        e.cours = Cours(e.maths, e.ponderation);
        EXPECT_TRUE(FixerLibelleCoursCourant(e.libelle));
        // This relation is the one kept by number, because the precision, the precision entry and
        // the deletion test all hang on it. The relations that follow are reached through the
        // course.
        e.relationProf1 = Relation(e.cours, GenreRessource::Professeur, e.prof1);
        Relation(e.cours, GenreRessource::Professeur, e.prof2);
        Relation(e.cours, GenreRessource::Classe, e.classe6A);
        Relation(e.cours, GenreRessource::Groupe, e.groupe);
        Relation(e.cours, GenreRessource::Salle, e.salle1);
        Relation(e.cours, GenreRessource::Salle, e.groupeSalles);
        // The precision ties the teacher's relation to a room that the course already has, so it
        // comes after both relations. Removing the teacher, the room, the relation or the course
        // therefore concerns it too.
        EXPECT_TRUE(AjouterPrecision(e.relationProf1, e.cours, e.prof1, GenreRessource::Salle, e.salle1));
        e.precision = NumeroPrecisionCourante();
        EXPECT_TRUE(CreerSaisiePrecision(e.relationProf1, 0));
        EXPECT_TRUE(CreerRelationCoursServiceGEP(e.cours, e.serviceGEP));
        // The course is read again because the calls since its creation may have changed the
        // buffer. The same pointer then serves the father and the son: each read overwrites the
        // one before, so each change must be stored by `XiModifier` before the next read.
        TCours* c = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(c, e.cours));
        c->Modalite = e.modalite;
        EXPECT_TRUE(XiModifier(c));
        e.pere = Cours(e.francais, e.ponderation);
        e.fils = Cours(e.francais, e.ponderation);
        Relation(e.pere, GenreRessource::Professeur, e.prof3);
        Relation(e.pere, GenreRessource::Partie, e.partie1);
        Relation(e.fils, GenreRessource::Professeur, e.prof3);
        Relation(e.fils, GenreRessource::Classe, e.classe5C);
        // The link is held twice: by this relation record and by the fields `Parente` and
        // `CoursPere` set below. Both sides must agree, and both courses name the father, which
        // names itself.
        EXPECT_TRUE(AjouterRelationCours(e.pere, e.fils));
        EXPECT_TRUE(XiLireArticle(c, e.pere));
        c->Parente = ParenteCours::Pere;
        c->CoursPere = e.pere;
        // Set on the father alone; the son keeps the value it got at its creation.
        c->ModeRepartitionReel = 1;
        EXPECT_TRUE(XiModifier(c));
        EXPECT_TRUE(XiLireArticle(c, e.fils));
        c->Parente = ParenteCours::Fils;
        c->CoursPere = e.pere;
        c->Place = 0; // from its father's start
        EXPECT_TRUE(XiModifier(c));
        // The publication dates of a teacher, a class, a student and a guardian.
        for (const auto& [genre, ressource] : {std::pair{GenreRessource::Professeur, e.prof1},
                                               std::pair{GenreRessource::Classe, e.classe6A},
                                               std::pair{uint8_t(5), e.eleve1}, std::pair{uint8_t(6), e.responsable}})
            EXPECT_TRUE(DaterPublication(genre, ressource, 0b11, 47400, S::Toutes(), 0));
    }

    // Creates an unplaced course of duration 2, open to all the weeks of the year, and leaves it
    // current. The fields are set in the buffer after the creation, so the final `XiModifier` is
    // what stores them. The year's weeks must be filled in `InfosBase` beforehand, or the course
    // gets an empty domain.
    static uint32_t Cours(uint32_t matiere, uint32_t ponderation)
    {
        EXPECT_TRUE(CreerCours(StatutCours::Enseignement, matiere, ponderation));
        TCours* t = TableCoursCourante();
        t->DomainePotentiel = InfosBase().SemainesAnnee;
        t->CoursPere = CoursCourant(); // itself unless a son
        t->Duree = 2;
        t->Place = NONPLACE();
        t->Etat = EtatCours::NonPlace;
        EXPECT_TRUE(XiModifier(t));
        return CoursCourant();
    }
    // Attaches a resource for all the weeks of the year and returns the new relation's number. The
    // number is read at once from the current relation, so it would be wrong after another
    // addition.
    static uint32_t Relation(uint32_t cours, uint8_t genre, uint32_t ressource)
    {
        EXPECT_TRUE(AjouterRessourceAuCours(cours, ressource, genre, InfosBase().SemainesAnnee));
        return RelationCourante();
    }

    // `SetUp` fills these numbers again each time it runs. They describe the base in the fixture's
    // slot and mean nothing in the merge test's second base.
    Ecole ecole;
    std::vector<std::string> avant;
    // Takes the place of the message boxes: a test can set its answers beforehand, and the
    // recorded texts are printed when an operation fails.
    vok::test::MessagesEnregistres boite;
};

// Tests the checking tool itself. Three references are broken on purpose and the report must list
// exactly these three; otherwise the empty lists expected by the other tests would prove nothing.
TEST_F(ReferencesTest, TheCheckListsEveryReferenceToAMissingRecord)
{
    // A class whose main teacher is gone, a relation naming a room by the genre of a class, a
    // course whose weighting (kept by a later unit) is gone.
    auto* c = cadre::Article<TClasse>(TableClasse);
    ASSERT_TRUE(XiLireArticle(c, ecole.classe6A));
    c->ProfPrincipal = 9999;
    ASSERT_TRUE(XiModifier(c));
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    ASSERT_TRUE(XiLireArticle(r, ecole.relationProf1));
    // The genre decides in which table the number is looked up, so the report must name CLASSE
    // here although the relation was a teacher's. The number changes too, since the teacher's own
    // number could happen to exist among the classes.
    r->GenreRessource = GenreRessource::Classe;
    r->Ressource = 9998;
    ASSERT_TRUE(XiModifier(r));
    TCours* k = TableCoursCourante();
    ASSERT_TRUE(XiLireArticle(k, ecole.fils));
    k->Ponderation = 9999;
    ASSERT_TRUE(XiModifier(k));
    // The report identifies a record by its ident and not by its number, so the expected text has
    // to go through `IdentDe`.
    const auto ident = [](const cadre::Table& t, uint32_t n) { return std::to_string(cadre::IdentDe(t, n)); };
    std::vector<std::string> pendantes = ReferencesPendantes();
    // Sorted so that the comparison does not depend on the order in which tables are visited. The
    // expected lines are therefore written in alphabetical order: CLASSE, COURS,
    // RELATIONCOURSRESSOURCE.
    std::sort(pendantes.begin(), pendantes.end());
    EXPECT_EQ(pendantes,
              (std::vector<std::string>{
                  "CLASSE " + ident(TableClasse, ecole.classe6A) + " NumeroProfPrincipal (octet " +
                      std::to_string(offsetof(TClasse, ProfPrincipal)) + ") -> PROFESSEUR 9999",
                  "COURS " + ident(TableCours, ecole.fils) + " Ponderation (octet " +
                      std::to_string(offsetof(TCours, Ponderation)) + ") -> ? 9999",
                  "RELATIONCOURSRESSOURCE " + ident(TableRelationCoursRessource, ecole.relationProf1) +
                      " Ressource (octet " + std::to_string(offsetof(TRelationCoursRessource, Ressource)) +
                      ") -> CLASSE 9998",
              }));
}

// ---- Deletions ------------------------------------------------------------------------------------

struct Suppression {
    const char* nom;
    // The school comes as an argument because the loop fills a new one for each case. Numbers
    // captured when the list is built would belong to another school.
    std::function<bool(const Ecole&)> supprimer;
};

// The deletions passed here act on the current record, so the search comes first. When it finds
// nothing, `&&` skips the deletion and the result is false: the case fails instead of removing
// whatever record was current.
bool Sur(const cadre::Table& t, uint32_t n, const std::function<bool()>& supprimer)
{
    return cadre::Chercher(t, n) && supprimer();
}

// One entry per kind of record, in a list built at the first call and then reused. A new kind is
// covered by adding a line here, provided `RemplirEcole` creates such a record and gives it
// references.
const std::vector<Suppression>& Suppressions()
{
    static const std::vector<Suppression> cas = {
        {"teacher", [](const Ecole& e) { return Sur(TableProfesseur, e.prof1, [] { return SupprimerProfesseurCourant(true); }); }},
        {"class", [](const Ecole& e) { return Sur(TableClasse, e.classe6A, [] { return SupprimerClasseCourante(false, true); }); }},
        {"part", [](const Ecole& e) { return Sur(TablePartieDeClasse, e.partie1, [] { return SupprimerPartieDeClasseCourante(false, true); }); }},
        {"partition", [](const Ecole& e) { return Sur(TablePartition, e.partition, [] { return SupprimerPartitionCourante(false, true); }); }},
        {"group", [](const Ecole& e) { return Sur(groupes::TableGroupe, e.groupe, [] { return groupes::SupprimerGroupeCourant(true); }); }},
        {"room", [](const Ecole& e) { return Sur(TableSalle, e.salle1, [] { return SupprimerSalleCourante(true); }); }},
        {"room group", [](const Ecole& e) { return Sur(TableSalle, e.groupeSalles, [] { return SupprimerSalleCourante(true); }); }},
        {"student", [](const Ecole& e) { return SupprimerEleve(e.eleve1, false); }},
        {"guardian", [](const Ecole& e) { return Sur(TableResponsable, e.responsable, [] { return SupprimerResponsableCourant(); }); }},
        {"subject", [](const Ecole& e) { return Sur(TableMatiere, e.maths, [] { return SupprimerMatiereCourante(true); }); }},
        {"course", [](const Ecole& e) { return SupprimerCours(e.cours); }},
        {"father course", [](const Ecole& e) { return SupprimerCours(e.pere); }},
        {"son course", [](const Ecole& e) { return SupprimerCours(e.fils); }},
        {"course relation", [](const Ecole& e) { return SupprimerRelationCoursRessource(e.relationProf1); }},
        {"precision", [](const Ecole& e) { return SupprimerPrecision(e.precision); }},
        {"level", [](const Ecole& e) { return Sur(TableNiveau, e.niveau, [] { return SupprimerNiveauCourant(true); }); }},
        {"family", [](const Ecole& e) { return Sur(TableFamille, e.famille, [] { return SupprimerFamilleCourante(true); }); }},
        {"pole", [](const Ecole& e) { return SupprimerPole(e.pole); }},
        {"course label", [](const Ecole& e) { return Sur(TableLibelleCours, e.libelle, [] { return SupprimerLibelleCoursCourant(true); }); }},
        {"GEP room", [](const Ecole& e) { return cadre::Supprimer(TableSalleGEP, e.salleGEP, true); }},
        {"GEP discipline", [](const Ecole& e) { return cadre::Supprimer(TableDisciplineGEP, e.disciplineGEP, true); }},
        {"GEP guardian", [](const Ecole& e) { return cadre::Supprimer(TableResponsableGEP, e.responsableGEP, true); }},
        {"GEP group", [](const Ecole& e) { return SupprimerGroupeGEP(e.groupeGEP, true); }},
        {"GEP teacher", [](const Ecole& e) { return SupprimerProfesseurGEP(e.professeurGEP); }},
        {"GEP subject", [](const Ecole& e) { return SupprimerMatiereGEP(e.matiereGEP); }},
        {"GEP MEF", [](const Ecole& e) { return SupprimerMEFGEP(e.mefGEP); }},
        {"MEF", [](const Ecole& e) { return Sur(TableMEF, e.mef, [] { return SupprimerMEFCourant(); }); }},
        {"GEP student", [](const Ecole& e) { return SupprimerEleveGEP(e.eleveGEP); }},
    };
    return cas;
}

// A deletion often takes other records with it, so the cases cannot share a school. The failed
// expectations do not stop the loop, and the trace names the case they belong to.
TEST_F(ReferencesTest, DeletingARecordOfAnyKindLeavesNoReferenceToIt)
{
    for (const Suppression& s : Suppressions()) {
        SCOPED_TRACE(s.nom);
        // Each deletion on a fresh school.
        TablesDeTest::TearDown();
        // The parent's functions are called directly, so the fixture's own set-up does not run
        // again: `avant` keeps its first value and `ecole` is no longer up to date. The deletion
        // must use the local `e`.
        TablesDeTest::SetUp();
        Ecole e;
        RemplirEcole(e);
        EXPECT_TRUE(s.supprimer(e));
        Verifier(std::string("deletion of a ") + s.nom);
    }
}

TEST_F(ReferencesTest, DeletingAGEPDivisionLeavesNoReferenceToIt)
{
    // At this point the division is named by class 6A, a MEF relation, a group relation, the GEP
    // student and the service, so the deletion has five kinds of record to clear.
    EXPECT_TRUE(SupprimerDivisionGEP(ecole.divisionGEP, true));
    Verifier("deletion of a GEP division");
}

TEST_F(ReferencesTest, DeletingAWeightingLeavesNoReferenceToIt)
{
    // `SupprimerPonderation` takes no number and works on the current weighting, hence the search.
    // All three courses of the school carry this one.
    ASSERT_TRUE(cadre::Chercher(TablePonderation, ecole.ponderation));
    EXPECT_TRUE(SupprimerPonderation(true));
    Verifier("deletion of a weighting");
}

TEST_F(ReferencesTest, DeletingAModalityLeavesNoReferenceToIt)
{
    // A single course carries this modality, and the modality itself refers to a GEP modality,
    // which stays.
    ASSERT_TRUE(cadre::Chercher(TableModalite, ecole.modalite));
    EXPECT_TRUE(SupprimerModalite(true));
    Verifier("deletion of a modality");
}

TEST_F(ReferencesTest, DeletingAnEstablishmentLeavesNoReferenceToIt)
{
    // Class 5C belongs to this establishment, so the deletion has at least one reference to deal
    // with.
    ASSERT_TRUE(cadre::Chercher(TableEtablissement, ecole.second));
    EXPECT_TRUE(SupprimerEtablissementCourant(true));
    Verifier("deletion of an establishment");
}

// ---- Merges, transfers, conversion, save and reopen -------------------------------------------------

TEST_F(ReferencesTest, HomonymousGEPDivisionsMergedKeepEveryReference)
{
    InitialiserDivisionGEPCourante();
    // The name differs from the existing "4B" by a trailing space: the two are distinct records,
    // yet the merge is expected to treat them as the same name.
    FixerNomDivisionGEPCourante("4B ");
    ASSERT_TRUE(AjouterDivisionGEPCourante());
    // 5C is attached to the duplicate while 6A keeps the first division. Whichever of the two the
    // merge removes, a class refers to it and has to be redirected.
    ASSERT_TRUE(cadre::Chercher(TableClasse, ecole.classe5C));
    ASSERT_TRUE(ModifierDivisionGEPClasseCourante(Courant(TableDivisionGEP)));
    FusionnerDivisionsGEPHomonymes();
    Verifier("merge of homonymous GEP divisions");
}

TEST_F(ReferencesTest, CompactingTwoPiecesOfACourseKeepsEveryReference)
{
    // A second piece of the course, with a precision of its own on its first teacher.
    const uint32_t piece = Cours(ecole.maths, ecole.ponderation);
    const uint32_t relation = Relation(piece, GenreRessource::Professeur, ecole.prof1);
    Relation(piece, GenreRessource::Classe, ecole.classe6A);
    Relation(piece, GenreRessource::Salle, ecole.salle2);
    // The piece's precision names R2 while the course's own names R1, so the merge has to handle a
    // relation to the same teacher with different details on each side.
    ASSERT_TRUE(AjouterPrecision(relation, piece, ecole.prof1, GenreRessource::Salle, ecole.salle2));
    ASSERT_TRUE(CreerSaisiePrecision(relation, 0));
    // Taken again because the piece just added may draw messages by itself. What counts is what
    // the merge adds to them.
    avant = VerificationDeLaBase().Signales;
    EXPECT_TRUE(FusionnerCours(ecole.cours, piece));
    // The first course given is the one that remains. The piece must really be gone, or the check
    // that follows would pass on a merge that did nothing.
    EXPECT_FALSE(cadre::Existe(TableCours, piece));
    Verifier("compaction of two courses");
}

TEST_F(ReferencesTest, MergingTheSchoolIntoItselfKeepsEveryReference)
{
    {
        // The guard makes slot 38 current for this block alone, so the second school is filled
        // there and the fixture's base stays as it was. The numbers put in `copie` are not used
        // afterwards.
        BaseCouranteGuard source(Slot + 1);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        Ecole copie;
        RemplirEcole(copie);
    }
    TDonneesFusion donnees;
    InitialiserOptionsFusion(donnees.Options);
    InitialiserTranslations();
    // The result is kept and tested further down, so that the lists and the options are released
    // even when the merge fails.
    const bool fusionnee = FusionnerBases(Slot + 1, Slot, GenreFusion, donnees);
    // What the merge command does after the merge.
    RecalculerApresFusion(donnees.CoursComplexes, donnees.CoursARafraichir);
    // Both lists are read by the recalculation above, so they can be freed only after it.
    LibererListeCardinaux(donnees.CoursARafraichir);
    LibererListeCardinaux(donnees.CoursComplexes);
    LibererOptionsFusion(donnees.Options);
    // The check works on the current base, so the fixture's slot is made current before it,
    // whichever one the merge left.
    NumeroBaseCourante = Slot;
    EXPECT_TRUE(fusionnee) << ::testing::PrintToString(boite.Textes());
    Verifier("merge of two bases");
}

TEST_F(ReferencesTest, TransferBetweenEstablishmentsKeepsEveryReference)
{
    // Questions asked during the transfer are answered yes, so that it goes through to the end
    // without a user.
    boite.ReponseParDefaut = ResultatMessage::Oui;
    TArrayOfCardinal liste;
    liste.Ajouter(ecole.second);
    EXPECT_TRUE(TransfererEtablissements(ecole.principal, liste));
    Verifier("transfer between establishments");
}

TEST_F(ReferencesTest, ConversionStepsKeepEveryReference)
{
    TypeVersion ancienne{};
    // The other fields of the version are zero, so the steps run as for a base of major version
    // 10. The school was just built in the present form, so this also shows that they leave
    // up-to-date records intact.
    ancienne.Majeure = 10;
    ConvertirBaseVersion(ancienne);
    Verifier("conversion steps");
}

struct CasChangementAnnee {
    const char* nom;
    // Receives the choices already set to their initial values and changes only those the case is
    // about.
    std::function<void(TypeChangementAnnee&)> choisir;
    // What must hold afterwards for `ecole.cours` and for its relation to R1. A deleted course
    // takes its relations along, so the second cannot be true when the first is false.
    bool coursGarde;
    bool sallesGardees;
};

TEST_F(ReferencesTest, ChangingTheSchoolYearKeepsEveryReferenceAfterEachChoice)
{
    // The first case changes nothing and so relies on the initial choices keeping everything.
    const std::vector<CasChangementAnnee> cas = {
        {"everything kept", [](TypeChangementAnnee&) {}, true, true},
        {"courses unplaced, rooms removed",
         [](TypeChangementAnnee& c) {
             c.DepositionnerCours = true;
             c.EnleverSallesCours = true;
         },
         true, false},
        {"courses deleted", [](TypeChangementAnnee& c) { c.ConserverCours = false; }, false, false},
        {"periods dropped, no calendar to keep one of", [](TypeChangementAnnee& c) { c.ConserverPeriodes = false; }, true, true},
        {"councils, constraints and unavailabilities cleared",
         [](TypeChangementAnnee& c) {
             c.ConserverConseils = false;
             c.ConserverContraintesMatieres = false;
             c.ConserverIndisposSalles = false;
             c.IndisposProfs = ChoixIndispos::Reinitialiser;
             c.IndisposClasses = ChoixIndispos::Supprimer;
         },
         true, true},
    };
    for (const CasChangementAnnee& un : cas) {
        SCOPED_TRACE(un.nom);
        // These are the fixture's own functions, unlike in the deletion loop, so `ecole` and
        // `avant` are both renewed and can be used below.
        TearDown();
        SetUp();
        TypeInfosBase& infos = InfosBase();
        // A holiday inside the old year, from its 50th to its 60th day counted from zero. It has
        // to be gone after the change, which the count of zero checks below.
        ASSERT_TRUE(AjouterJourFerie(infos.DateDebutAnnee + 50, infos.DateDebutAnnee + 60));
        // A fortnight numbering that is not the default one, to see it rebuilt.
        std::swap(infos.SemainesQ1, infos.SemainesQ2);
        TypeChangementAnnee choix;
        InitialiserChangementAnnee(choix);
        un.choisir(choix);
        // The old dates are copied before being overwritten: the change of year receives them as
        // arguments while `InfosBase` already holds the new ones.
        const double o1 = infos.DateDebutAnnee, o2 = infos.DateFinAnnee;
        // 364 days are 52 whole weeks, so the new year also starts on a Monday: 47364 + 364 =
        // 47728, the day after the old year's last, 47727.
        infos.DateDebutAnnee = o1 + 364;
        infos.DateFinAnnee = o2 + 364;
        ChangerAnneeScolaire(choix, o1, o2);

        EXPECT_EQ(NombreJoursFeries(), 0u);
        // Zero means that each suspension of the recalculation made during the change has been
        // released. A level left above zero would carry over to what follows.
        EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
        // The expected split is rebuilt by hand: odd weeks in the first set, even ones in the
        // second. Since the sets were swapped beforehand, a change of year that left them alone
        // would fail here.
        S q1{}, q2{};
        for (int32_t w = 1; w <= 52; ++w)
            (w % 2 ? q1 : q2).Inclure(w);
        EXPECT_EQ(infos.SemainesQ1, q1);
        EXPECT_EQ(infos.SemainesQ2, q2);
        EXPECT_EQ(CoursExiste(ecole.cours), un.coursGarde);
        // The room's relation must be absent in two cases: when rooms are removed from the
        // courses, and when the courses themselves are deleted.
        EXPECT_EQ(ChercherRelationRessourceDuCours(ecole.cours, GenreRessource::Salle, ecole.salle1),
                  un.sallesGardees);
        if (un.coursGarde)
            EXPECT_TRUE(ChercherRelationRessourceDuCours(ecole.cours, GenreRessource::Professeur, ecole.prof1));
        Verifier("change of school year");

        vok::test::DossierTemporaire dossier;
        const std::string fichier = dossier.Fichier("ecole.vok");
        std::vector<std::pair<std::string, uint32_t>> comptes;
        // Counts per table, taken after the change and before saving, so they include what the
        // change removed or added.
        BaseCourante()->CompterArticles(comptes);
        ASSERT_TRUE(EnregistrerCopieSous(fichier, false)) << ::testing::PrintToString(boite.Textes());
        // The tables are emptied before loading, so that the records found afterwards can come
        // only from the file.
        RecreerToutesLesTables();
        ASSERT_TRUE(BaseCourante()->Charger(fichier)) << TexteRefusBase(BaseCourante()->Refus, fichier);
        std::vector<std::pair<std::string, uint32_t>> relus;
        BaseCourante()->CompterArticles(relus);
        EXPECT_EQ(relus, comptes);
        // The date comes from the reloaded base, which shows that the settings were saved along
        // with the records.
        EXPECT_EQ(InfosBase().DateDebutAnnee, o1 + 364);
        Verifier("change of school year, saved and reopened");
    }
}

TEST_F(ReferencesTest, AFailingStepOfTheChangeOfYearStillReleasesTheWeeklyTimetable)
{
    // Replaces one step of the change with a function that throws, for as long as `panne` lives.
    // The failure thus happens in the middle of the work, after the recalculation may have been
    // suspended.
    TInstallationEtapeChangementAnnee panne(EtapeChangementAnnee::ContraintesMatieres,
                                            [](ContexteChangementAnnee&) { throw std::runtime_error("panne"); });
    TypeChangementAnnee choix;
    InitialiserChangementAnnee(choix);
    // The year's own dates are passed unchanged, since the exception matters here and not the
    // shift. It must also reach the caller and not be swallowed on the way.
    EXPECT_THROW(ChangerAnneeScolaire(choix, InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee),
                 std::runtime_error);
    // Checks that the release does not depend on reaching the end of the function: it has to
    // happen while the exception passes through.
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

TEST_F(ReferencesTest, SaveAndReopenKeepsEveryRecordAndReference)
{
    vok::test::DossierTemporaire dossier;
    const std::string fichier = dossier.Fichier("ecole.vok");
    std::vector<std::pair<std::string, uint32_t>> comptes;
    // Equal counts catch lost or doubled records, which a search for dangling references would
    // miss when a record disappears together with those that named it.
    BaseCourante()->CompterArticles(comptes);
    ASSERT_TRUE(EnregistrerCopieSous(fichier, false)) << ::testing::PrintToString(boite.Textes());
    RecreerToutesLesTables();
    ASSERT_TRUE(BaseCourante()->Charger(fichier)) << TexteRefusBase(BaseCourante()->Refus, fichier);
    std::vector<std::pair<std::string, uint32_t>> relus;
    BaseCourante()->CompterArticles(relus);
    EXPECT_EQ(relus, comptes);
    // The reloaded base is compared with the messages taken in `SetUp`, so a problem brought in by
    // writing or reading the file shows up as new.
    Verifier("save and reopen");
}

} // namespace
