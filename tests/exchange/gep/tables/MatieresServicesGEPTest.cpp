/*
 * Runs the tables of subjects, modalities, services and their group links through adding, refusing
 * duplicates, reading old layouts, merging, checking and deleting. The tables share one pattern: a
 * helper fills the table's single work record, adds it and returns the number it got, and later
 * searches or walks refill that same record. A test therefore keeps record numbers, not field
 * values, and searches again before reading a field. Records are compared byte by byte with
 * hand-laid ones, so a moved offset shows at once. Merges use a second base in the next slot, and
 * the global translations must be set before they run.
 */
#include <gtest/gtest.h>

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/FichesGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinGroupeGEP.h"
#include "forecast/tables/WinModalite.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "support/MessagesEnregistres.h"
#include "support/TablesDeTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace test_matieres_services_gep {

using vok::test::MessagesEnregistres;
using vok::test::gep::Ecrit;
using vok::test::gep::Fiche;

// Takes the four parts in the order they are compared, so Version(11, 0, 0, 9) is still older than
// Version(11, 0, 1, 0). The tests choose values just on each side of a layout change.
TypeVersion Version(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    TypeVersion v{};
    v.Majeure = a;
    v.Mineure = b;
    v.Revision = c;
    v.Construction = d;
    return v;
}

// Opens a base with the subjects, the establishments they belong to and the modalities. The
// helpers work on whichever base is current, so the same calls fill the second base while a guard
// has switched to it.
class MatieresGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 28;
    // The slot of the source base in merges. It must differ from Slot, since both bases are open
    // at the same time.
    static constexpr int32_t Autre = Slot + 1;
    MatieresGEPTest() : TablesDeTest(Slot, {&TableEtablissement, &TableMatiereGEP, &TableModaliteGEP}) {}
    // Returns the number of the new subject, or 0 when the table refuses it, which is how the
    // tests detect a duplicate. Texts too long for their field are cut, not refused.
    static uint32_t Matiere(std::string_view matricule, std::string_view code, uint32_t etablissement = 0,
                            std::string_view libelle = "")
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(matricule, code, libelle, "");
        // With 0 the subject keeps the establishment that the initialisation gave it, which is the
        // default one. The field is set before the add, because uniqueness is judged within an
        // establishment.
        if (etablissement != 0)
            Courant().Etablissement = etablissement;
        return AjouterMatiereGEP() ? XiNumeroCourant(cadre::Handle(TableMatiereGEP)) : 0;
    }
    // Adds another establishment, filling its record in the callback before it is stored. A test
    // needs it to tell a real reference from the default one, or to reuse a code elsewhere.
    static uint32_t Second()
    {
        const bool cree = cadre::Creer(TableEtablissement, [](void* a) {
            static_cast<TEtablissement*>(a)->RangEtablissement = 1;
            cadre::PoserTexte(a, offsetof(TEtablissement, NumeroRNE), 9, "0759999B");
        });
        return cree ? EtablissementCourant() : 0;
    }
    // Looks the table up by name in the current base at the time of the call. In a merge it has to
    // be called once the guard is gone, or it would give the source table instead of the
    // destination.
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
    // The work record itself, not a copy: writing to it changes nothing in the table until
    // XiModifier or an add stores it, and the next search replaces its content.
    static TMatiereGEP& Courant() { return *cadre::Article<TMatiereGEP>(TableMatiereGEP); }
};

TEST_F(MatieresGEPTest, SubjectsAreWrittenByteForByteAndReadInEveryLayout)
{
    // Both texts are one character too long: the number is kept as "012345" and the code as
    // "MATHEM", 6 characters each.
    const uint32_t m = Matiere("0123456", "MATHEMA", 0, "MATHEMATIQUES");
    ASSERT_NE(m, 0u);
    ASSERT_TRUE(ModifierLibelleLongMatiereGEP("MATHEMATIQUES GENERALES"));
    ASSERT_TRUE(ModifierETPMatiereGEP(true));
    ASSERT_TRUE(ModifierMatiereGEPTraitee(true));
    // An establishment that does not exist is refused and the record is left alone: the bytes
    // expected below still hold the default one.
    EXPECT_FALSE(ModifierEtablissementDeMatiereGEP(77));
    const uint32_t defaut = EtablissementParDefaut();
    // Each text takes a length byte and its full room: the number fills 4 to 10, the code 11 to
    // 17, the short label 18 to 43 and the long one 44 to 84. The establishment is written as its
    // ident, not as its record number.
    std::vector<uint8_t> attendu = Fiche(92, {{0, 1}, {88, IdentEtablissement(defaut)}},
                                         {{4, "012345"}, {11, "MATHEM"}, {18, "MATHEMATIQUES"},
                                          {44, "MATHEMATIQUES GENERALES"}});
    // The two flags are single bytes right after the long label, so they are set by hand: Fiche
    // writes only 32-bit numbers and texts. Byte 87 stays zero and brings the next number to 88.
    attendu[85] = 1;
    attendu[86] = 1;
    EXPECT_EQ(Ecrit<TMatiereGEP>(TableMatiereGEP), attendu);
    // Each bit of the mask asks for one field. 0x3F9 leaves out bits 1 and 2, so position and
    // ident are missing from the text, and the last argument is the indent. The literals are cut
    // after \xB0 because a hex escape would swallow the digit that follows.
    EXPECT_EQ(TracerMatiereGEP(0x3F9, "", 2),
              "  MatiereGEP : N\xC2\xB0" "1; Matricule = '012345'; Code = 'MATHEM'; Libelle = 'MATHEMATIQUES'; "
              "LibelleLong = 'MATHEMATIQUES GENERALES'; ETP = Vrai; Traite = Vrai; Etablissement = " +
                  NomEtablissement(defaut) + ";");
    EXPECT_EQ(TracerMatiereGEPNumero(9, 1, "x", 1), " MatiereGEP N\xC2\xB0" "9 inconnu x");

    const uint32_t second = Second();
    cadre::EtatTable& e = *cadre::Etat(TableMatiereGEP);
    struct Cas {
        TypeVersion version;
        uint32_t taille;
        uint32_t etablissement;
    };
    // The 88-byte layout stops just before the establishment, so its subject must end up in the
    // default one. The 92-byte layout names the second establishment, which proves that the value
    // was read and not defaulted.
    for (const Cas& k : {Cas{Version(10, 5, 0, 0), 88, defaut}, Cas{Version(11, 0, 0, 0), 92, second}}) {
        SCOPED_TRACE(k.taille);
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableMatiereGEP, k.version);
        ASSERT_EQ(l.taille, k.taille);
        // The older layout is the start of the current one, so cutting the expected bytes to 88
        // gives a valid old record.
        std::vector<uint8_t> fiche(attendu.begin(), attendu.begin() + k.taille);
        if (k.taille == 92)
            octets::PutU32(&fiche[88], IdentEtablissement(second));
        TMatiereGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableMatiereGEP, e, l, fiche.data(), &lu, 0));
        // Reading fills only what the layout holds; this second step completes the rest, such as
        // the establishment missing from 88 bytes. It has to run after LireArticle.
        ASSERT_TRUE(TableMatiereGEP.apresLecture(&lu, l));
        EXPECT_EQ(+lu.Etablissement, k.etablissement);
        EXPECT_EQ(cadre::LireTexte(&lu, offsetof(TMatiereGEP, LibelleLong), 41), "MATHEMATIQUES GENERALES");
        EXPECT_EQ(+lu.ETP, 1);
    }
    // A subject of an establishment that is not there is left out.
    for (uint32_t ident : {0u, 99u}) {
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[88], ident);
        TMatiereGEP lu{};
        // The refusal comes from the reading itself: ident 0 and ident 99 lead to no
        // establishment, and the current layout does not fall back to the default as the older one
        // does.
        EXPECT_FALSE(cadre::LireArticle(TableMatiereGEP, e, cadre::DispositionCourante(TableMatiereGEP), fiche.data(),
                                        &lu, 0));
    }
}

TEST_F(MatieresGEPTest, CodesAndNumbersAreUniquePerEstablishment)
{
    const uint32_t second = Second();
    const uint32_t a = Matiere("M1", "ABC");
    ASSERT_NE(a, 0u);
    // The key is the establishment with the code, and separately the establishment with the
    // number. "abc" clashes with "ABC" even though the number M2 is free.
    EXPECT_EQ(Matiere("M2", "abc"), 0u); // the same code, case ignored
    EXPECT_EQ(Matiere("m1", "XYZ"), 0u); // the same number
    // Same number and same code as the first subject, but accepted, since the other establishment
    // has neither.
    const uint32_t b = Matiere("M1", "ABC", second);
    EXPECT_NE(b, 0u);
    // Stored as number "123456" and code "123456". The search below cuts its own text the same
    // way, so "123456XX" also becomes "123456" and finds it.
    const uint32_t c = Matiere("1234567", "12345678");
    ASSERT_NE(c, 0u);
    EXPECT_TRUE(ChercherMatiereGEPParCode(EtablissementParDefaut(), "123456XX")); // its first 6
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableMatiereGEP)), c);
    EXPECT_TRUE(ChercherMatiereGEPParMatricule(second, "m1"));
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableMatiereGEP)), b);
    // The code exists, but only in the default establishment; the search does not look beyond the
    // one it is given.
    EXPECT_FALSE(ChercherMatiereGEPParCode(second, "123456"));
    EXPECT_TRUE(MatiereGEPEstDEtablissement(b, second));
    EXPECT_FALSE(MatiereGEPEstDEtablissement(a, second));
    EXPECT_FALSE(MatiereGEPEstDEtablissement(55, second));
    EXPECT_EQ(CodeMatiereGEP(c), "123456");
    EXPECT_EQ(CodeMatiereGEP(55), "");
    EXPECT_EQ(MatiereGEPDeIdent(IdentMatiereGEP(b)), b);
    EXPECT_TRUE(MatiereGEPExisteParIdent(IdentMatiereGEP(b)));
    // The refusal must also leave the stored code as it was, which the next line reads back.
    EXPECT_FALSE(ModifierCodeMatiereGEPN(c, "abc")); // the engine refuses the duplicate
    EXPECT_EQ(CodeMatiereGEP(c), "123456");

    std::vector<uint32_t> vus;
    // The action returns true to stop the walk, and the walk returns whether it was stopped.
    // Having gone through to the end, it returns false.
    EXPECT_FALSE(PourChaqueMatiereGEPDEtablissement(EtablissementParDefaut(), [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableMatiereGEP)));
        return false;
    }));
    // "123456" sorts before "ABC", so the later subject comes first. The one of the second
    // establishment is not visited.
    EXPECT_EQ(vus, (std::vector<uint32_t>{c, a})); // by code
    // The filters judge the current record and receive only the value to compare, so the subject
    // has to be made current first.
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, b));
    EXPECT_TRUE(FiltreMatiereGEPDEtablissement(&second));
    const uint8_t etp = 0;
    EXPECT_TRUE(FiltreMatiereGEPETP(&etp));

    // The subjects lent to the establishments' transfer.
    const TMatieresGEPTransfert& t = CrochetsDuTransfert().MatieresGEP;
    // The hooks let the transfer code find and move subjects without calling this table directly.
    // As elsewhere, 0 means not found.
    EXPECT_EQ(t.ChercherParCode(second, "abc"), b);
    EXPECT_EQ(t.ChercherParCode(second, "ZZZ"), 0u);
    EXPECT_EQ(t.Etablissement(b), second);
    EXPECT_FALSE(t.Rattacher(b, EtablissementParDefaut())); // its code is taken there
    // Allowed, because the second establishment has no subject with the code or number "123456".
    // The previous move was refused since "ABC" would have appeared twice in the default one.
    EXPECT_TRUE(t.Rattacher(c, second));
    EXPECT_EQ(CrochetsDesMatieres().MatiereGEPDIdent(IdentMatiereGEP(c)), c);
}

// Other tables hang their own steps on the deletion of a subject. Each step here notes its rank,
// the number being deleted and whether the relations are to be handled, so the order of the calls
// can be read from the notes.
TEST_F(MatieresGEPTest, DeletionsRunTheRelationStepsAndServices)
{
    std::vector<std::string> etapes;
    for (int32_t rang : {RangSuppressionMatiereGEP::RelationsMatieres, RangSuppressionMatiereGEP::RelationsEleves,
                         RangSuppressionMatiereGEP::RelationsMEF, RangSuppressionMatiereGEP::ServicesGEP})
        cadre::InscrireEtapeSuppression(TableMatiereGEP, rang, [&etapes, rang](uint32_t n) {
            etapes.push_back(std::to_string(rang) + ":" + std::to_string(n) +
                             (AvecRelationsMatieresEnSuppression() ? "+" : "-"));
        });
    // The three subjects get the numbers 1, 2 and 3, which the notes below show after the colon.
    const uint32_t a = Matiere("M1", "A"), b = Matiere("M2", "B"), c = Matiere("M3", "C");
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, a));
    const std::string vide;
    ASSERT_TRUE(SupprimerMatiereGEPCourante(false, &vide));
    // The flag was down while the steps of the first deletion ran, as the "-" in their notes
    // shows, and is up again once it is over. Left down, it would affect the next deletion.
    EXPECT_TRUE(AvecRelationsMatieresEnSuppression());
    const std::string texte = "x";
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, b));
    ASSERT_TRUE(SupprimerMatiereGEPCourante(false, &texte));
    // All four steps of a subject run in rank order before the next subject is begun. "1:2+" reads
    // as rank 1, subject 2, relations handled.
    EXPECT_EQ(etapes, (std::vector<std::string>{"1:1-", "2:1-", "3:1-", "4:1-", "1:2+", "2:2+", "3:2+", "4:2+"}));

    // A list: from its last entry, the deleted ones leave it, an unknown one stays.
    etapes.clear();
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    // An empty list is no failure.
    EXPECT_TRUE(SupprimerMatieresGEPDeListe(liste));
    AjouterEnFinDeListe(c, liste);
    AjouterEnFinDeListe(40, liste);
    // The list goes in holding 3 and 40. Entry 40 matches no subject and stays, subject 3 is
    // deleted and leaves, and the result is still true. Starting from the end lets entries leave
    // without shifting those still to be handled.
    EXPECT_TRUE(SupprimerMatieresGEPDeListe(liste));
    EXPECT_EQ(liste.Nombre, 1u);
    EXPECT_EQ(liste.Elements[0], 40u);
    EXPECT_EQ(NombreMatieresGEP(), 0u);
    EXPECT_EQ(etapes.front(), "1:3+");
    // The action would stop the walk with true if it were called. False shows that entry 40,
    // having no subject, is skipped.
    EXPECT_FALSE(PourChaqueMatiereGEPDeListe(liste, [] { return true; }));
    LibererListeCardinaux(liste);
}

TEST_F(MatieresGEPTest, ACheckPutsASubjectBackInTheDefaultEstablishment)
{
    const uint32_t m = Matiere("M1", "A");
    ASSERT_NE(m, 0u);
    // Written straight into the work record, because ModifierEtablissementDeMatiereGEP refuses an
    // unknown establishment and could not produce this state.
    Courant().Etablissement = 99;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableMatiereGEP)));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableMatiereGEP);
    // The second argument asks for the repair and the third for the messages. Without repair the
    // subject stays wrong, so the next check reports the same thing again.
    EXPECT_FALSE(t.SurVerifier(t, false, true));
    EXPECT_TRUE(cadre::Chercher(TableMatiereGEP, m));
    EXPECT_FALSE(VerifierMatiereGEP(true, true));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{
                  "NumeroEtablissement incorrect pour la Matiere GEP MatiereGEP : N\xC2\xB0" "1;",
                  "NumeroEtablissement incorrect pour la Matiere GEP MatiereGEP : N\xC2\xB0" "1;"}));
    // A check returns false when it found something, even if it repaired it. Only this further
    // pass, with nothing left to find, returns true.
    EXPECT_TRUE(t.SurVerifier(t, true, true));
    ASSERT_TRUE(cadre::Chercher(TableMatiereGEP, m));
    EXPECT_EQ(+Courant().Etablissement, EtablissementParDefaut());
}

TEST_F(MatieresGEPTest, OldStreamsOfSubjectsByVersion)
{
    struct Cas {
        TypeVersion version;
        std::vector<uint8_t> fiche;
        uint8_t etp;
        std::string libelle;
    };
    // Builds a record as an old stream held it, with no leading number. The long label is written
    // after the short one and covers its tail. An etp of 0 stands for a layout without that flag,
    // as offset 0 belongs to the number text.
    auto fiche = [](size_t taille, size_t libelleLong, size_t etp, size_t traite) {
        std::vector<uint8_t> f =
            Fiche(taille, {}, {{0, "MAT1"}, {7, "C1"}, {14, "LIBELLE COURT TRES LONG"}, {libelleLong, "LONG"}});
        if (etp != 0)
            f[etp] = 1;
        f[traite] = 1;
        return f;
    };
    // The short label is cut to what each layout held.
    const Cas cas[] = {
        {Version(6, 0, 0, 0), fiche(69, 27, 0, 68), 0, "LIBELLE COUR"},
        {Version(8, 0, 2, 9), fiche(70, 27, 68, 69), 1, "LIBELLE COUR"},
        {Version(8, 5, 0, 0), fiche(78, 35, 76, 77), 1, "LIBELLE COURT TRES L"},
        {Version(9, 0, 0, 0), fiche(83, 40, 81, 82), 1, "LIBELLE COURT TRES LONG"},
    };
    // The room of the short label is the gap to the long one less its length byte: 27 - 14 - 1 =
    // 12 characters, 35 - 14 - 1 = 20, and 40 - 14 - 1 = 25, enough for the whole text. The length
    // byte says 23 each time, so the reader has to limit it to the field.
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.fiche.size());
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // The reader takes no version argument: it picks the record size from the header of the
        // current base, which must be set before the stream is read.
        EnteteBaseCourante() = k.version;
        // A first record is put ahead, so that the one under test is at rank 2. A wrong record
        // size would then shift it and spoil its texts.
        std::vector<uint8_t> flux = Fiche(k.fiche.size(), {}, {{0, "MAT0"}, {7, "C0"}});
        flux.insert(flux.end(), k.fiche.begin(), k.fiche.end());
        TFluxAncienFormat lecture(flux);
        LireMatieresGEPFlux(lecture, 2, true);
        // Nothing left over means that two records of exactly this size were consumed.
        EXPECT_EQ(lecture.Reste(), 0u);
        ASSERT_TRUE(ChercherMatiereGEPParCode(EtablissementParDefaut(), "C1"));
        EXPECT_EQ(MatriculeMatiereGEP(), "MAT1");
        EXPECT_EQ(LibelleMatiereGEP(), k.libelle);
        EXPECT_EQ(LibelleLongMatiereGEP(), "LONG");
        EXPECT_EQ(+Courant().ETP, k.etp);
        EXPECT_EQ(+Courant().Traite, 1);
        EXPECT_EQ(+Courant().Etablissement, EtablissementParDefaut());
        // The stream names records by rank. The reading registers a translation from rank to
        // record number, and AppliquerTranslation replaces the value in place.
        uint32_t rang = 2;
        ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("MATIEREGEP")));
        EXPECT_EQ(rang, XiNumeroCourant(&Courant()));
    }
}

TEST_F(MatieresGEPTest, MergesFindSubjectsByCodeThenByNumber)
{
    const uint32_t parCode = Matiere("M1", "A"), parNumero = Matiere("M2", "B");
    {
        // Makes the other base current for this block only; at its end the destination is current
        // again.
        BaseCouranteGuard g(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        // Code "a" meets "A" of the destination despite another number. The next subject has the
        // unknown code "Z" but the number "m2", which meets "M2". The third matches neither way
        // and has to be copied.
        ASSERT_NE(Matiere("X1", "a"), 0u);
        ASSERT_NE(Matiere("m2", "Z"), 0u);
        ASSERT_NE(Matiere("M3", "C"), 0u);
    }
    DetruireTranslations();
    InitialiserTranslations();
    // A subject is looked for within its establishment, so the establishments must be translated
    // before the subjects are merged. Clearing the translations first keeps those of earlier work
    // out.
    AjouterTranslation(ContexteTable("ETABLISSEMENT"), EtablissementParDefaut(), EtablissementParDefaut());
    TypeTransfertBases transfert;
    transfert.Source = Autre;
    transfert.Destination = Slot;
    TNetXi& source = *BasesOuvertes()[Autre]->ChercherTable("MATIEREGEP");
    ASSERT_TRUE(cadre::Fusionner(TableMatiereGEP, source, Descripteur(TableMatiereGEP), transfert));
    // Two there before and one copied; the two that were matched add nothing.
    EXPECT_EQ(NombreMatieresGEP(), 3u);
    const uint32_t contexte = ContexteTable("MATIEREGEP");
    // Record numbers in the source, in the order of the adds. The translations left by the merge
    // turn them into numbers of the destination.
    uint32_t un = 1, deux = 2, trois = 3;
    ASSERT_TRUE(AppliquerTranslation(un, contexte));
    ASSERT_TRUE(AppliquerTranslation(deux, contexte));
    ASSERT_TRUE(AppliquerTranslation(trois, contexte));
    EXPECT_EQ(un, parCode);
    EXPECT_EQ(deux, parNumero);
    EXPECT_EQ(CodeMatiereGEP(trois), "C");
}

TEST_F(MatieresGEPTest, ModalitiesCodesLayoutsAndOldStreams)
{
    EXPECT_EQ(ModaliteGEPParDefaut(), 0u);
    ASSERT_TRUE(CreerModaliteGEP("ABC"));
    // A modality code holds 2 characters: "ABC" is kept as "AB", and "ab" is then its duplicate.
    EXPECT_EQ(CodeModaliteGEPCourante(), "AB");
    EXPECT_FALSE(CreerModaliteGEP("ab"));
    ASSERT_TRUE(ChercherModaliteGEPParCode("aB"));
    ASSERT_TRUE(ModifierCoEnsModaliteGEP(true));
    ASSERT_TRUE(ModifierTraiteModaliteGEP(true));
    // The code with its length byte takes 4 to 6, and the two flags follow at 7 and 8. The rest up
    // to 12 is zero.
    std::vector<uint8_t> attendu = Fiche(12, {{0, 1}}, {{4, "AB"}});
    attendu[7] = 1;
    attendu[8] = 1;
    EXPECT_EQ(Ecrit<TModaliteGEP>(TableModaliteGEP), attendu);
    EXPECT_EQ(TracerModaliteGEP(0x3F), "ModaliteGEP : N\xC2\xB0" "1; Position =        0; Ident = 1; Code = 'AB'; "
                                       "CoEns = Vrai; Traite = Vrai;");
    const uint32_t m = XiNumeroCourant(cadre::Handle(TableModaliteGEP));
    EXPECT_TRUE(CrochetsDesModalitesGEP().CoEnseignement(m));
    EXPECT_EQ(CrochetsDesModalitesGEP().Tracer(m, 1), " ModaliteGEP : Code = 'AB';");

    // Before 11.0.1 the records hold no co-teaching flag.
    cadre::EtatTable& e = *cadre::Etat(TableModaliteGEP);
    // Byte 7 is in both layouts, so the treated flag is read either way. Byte 8 is beyond the
    // 8-byte layout, and co-teaching then stays 0 although the bytes passed hold a 1 there.
    for (auto [version, taille, coEns] : {std::tuple{Version(11, 0, 0, 9), 8u, 0}, std::tuple{Version(11, 0, 1, 0), 12u, 1}}) {
        const cadre::Disposition& l = cadre::DispositionPourVersion(TableModaliteGEP, version);
        ASSERT_EQ(l.taille, taille);
        TModaliteGEP lu{};
        ASSERT_TRUE(cadre::LireArticle(TableModaliteGEP, e, l, attendu.data(), &lu, 0));
        EXPECT_EQ(+lu.CoEns, coEns);
        EXPECT_EQ(+lu.Traite, 1);
    }

    // Old streams before 10 keep their modalities even when asked not to, each under its rank.
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    EnteteBaseCourante() = Version(9, 0, 0, 0);
    std::vector<uint8_t> flux = Fiche(4, {}, {{0, "S"}});
    const std::vector<uint8_t> o = Fiche(4, {}, {{0, "O"}});
    flux.insert(flux.end(), o.begin(), o.end());
    // The flag is the fourth byte of a 4-byte record, so 4 + 3 = 7 marks the second modality, "O",
    // and not the first.
    flux[7] = 1;
    TFluxAncienFormat lecture(flux);
    LireModalitesGEPFlux(lecture, 2, false);
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreModalitesGEP(), 2u);
    uint32_t rang = 2;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("MODALITEGEP")));
    EXPECT_EQ(CodeModaliteGEP(rang), "O");
    ASSERT_TRUE(ChercherModaliteGEPParCode("O"));
    EXPECT_EQ(TexteTraiteModaliteGEP(), "Vrai");
    EXPECT_EQ(TexteCoEnsModaliteGEP(), "Faux");
    // From this version on, the same false is obeyed. "AB" is no longer in the recreated table, so
    // keeping the record would have raised the count to 3.
    EnteteBaseCourante() = Version(11, 0, 5, 0);
    TFluxAncienFormat courant(attendu);
    LireModalitesGEPFlux(courant, 1, false);
    EXPECT_EQ(NombreModalitesGEP(), 2u);
}

// Opens a base with the services and the tables they refer to, plus the links from groups to
// divisions and to students. Most tests call References first, since Service points at record 1 of
// each of its tables.
class ServicesGEPTest : public vok::test::TablesDeTest {
protected:
    static constexpr int32_t Slot = 28;
    static constexpr int32_t Autre = Slot + 1;
    ServicesGEPTest()
        : TablesDeTest(Slot, {&TableEtablissement, &TableContrat, &TableMatiereGEP, &TableModaliteGEP, &TableDivisionGEP,
                              &TableGroupeGEP, &TableProfesseurGEP, &TableDisciplineGEP, &TableServiceGEP,
                              &TableRelationGroupeDivisionGEP, &TableEleveGEP, &TableRelationGroupeEleveGEP})
    {
    }
    // A division is either whole or a part of a whole one; the flag only marks it, and the link
    // between the two is created separately.
    static uint32_t Division(std::string_view nom, bool partie)
    {
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante(nom);
        FixerPartieDivisionGEPCourante(partie);
        return AjouterDivisionGEPCourante() ? XiNumeroCourant(cadre::Handle(TableDivisionGEP)) : 0;
    }
    // The 17 given with the name is the size of the field with its length byte, which leaves 16
    // characters.
    static uint32_t Groupe(std::string_view nom)
    {
        InitialiserGroupeGEPCourant();
        cadre::PoserTexte(cadre::Handle(TableGroupeGEP), offsetof(TGroupeGEP, Nom), 17, nom);
        return AjouterGroupeGEPCourant() ? XiNumeroCourant(cadre::Handle(TableGroupeGEP)) : 0;
    }
    // A subject, a modality, a division, a group and a teacher: each number 1.
    static void References()
    {
        // ASSERT macros leave only the function they stand in and need it to return nothing. A
        // failure here is recorded, but the calling test still goes on.
        ASSERT_NE(Matiere(), 0u);
        ASSERT_TRUE(CreerModaliteGEP("S"));
        InitialiserDivisionGEPCourante();
        FixerNomDivisionGEPCourante("3A");
        ASSERT_TRUE(AjouterDivisionGEPCourante());
        InitialiserGroupeGEPCourant();
        cadre::PoserTexte(cadre::Handle(TableGroupeGEP), offsetof(TGroupeGEP, Nom), 17, "G1");
        ASSERT_TRUE(AjouterGroupeGEPCourant());
        InitialiserProfesseurGEP();
        FixerIdentiteProfesseurGEPCourant("N1", "DUPONT", "Jean");
        ASSERT_TRUE(AjouterProfesseurGEPCourant());
        ASSERT_TRUE(CreerDisciplineGEP("L1"));
    }
    static uint32_t Matiere(std::string_view code = "MAT")
    {
        InitialiserMatiereGEP();
        FixerMatiereGEPCourante(code, code, "", "");
        return AjouterMatiereGEP() ? XiNumeroCourant(cadre::Handle(TableMatiereGEP)) : 0;
    }
    // Returns 0 when the service is refused, as a duplicate key or number would be. The type tells
    // whether record 1 in GroupeOuDivision is a division (0) or a group (1). A teacher of 0 is a
    // service without teacher, which also gives it another key.
    static uint32_t Service(std::string_view matricule, uint8_t type = 0, uint32_t professeur = 1, uint8_t election = 2,
                            uint32_t matiere = 1)
    {
        InitialiserServiceGEP();
        TServiceGEP& s = Courant();
        s.TypeGroupe = type;
        cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), 6, matricule);
        s.ModaliteGEP = 1;
        s.MatiereGEP = matiere;
        s.ProfesseurGEP = professeur;
        s.GroupeOuDivision = 1;
        s.ModaliteDElection = election;
        return AjouterServiceGEP() ? XiNumeroCourant(&s) : 0;
    }
    static TNetXi& Descripteur(const cadre::Table& t) { return *BaseCourante()->ChercherTable(t.nom); }
    static TServiceGEP& Courant() { return *cadre::Article<TServiceGEP>(TableServiceGEP); }
};

TEST_F(ServicesGEPTest, ServicesAreWrittenByteForByteAndReadInEveryLayout)
{
    References();
    const uint32_t s = Service("12345", 1);
    ASSERT_NE(s, 0u);
    TServiceGEP& c = Courant();
    cadre::PoserTexte(&c, offsetof(TServiceGEP, NumeroAgent), 11, "AG");
    c.DureeEnseignee = 6;
    c.DureeEnseignementGroupe = -1;
    c.DureeCoursPlaces = 4;
    c.DureePonderee = 5;
    // The fields above were changed in the work record only; this stores them before the functions
    // that follow change it further.
    ASSERT_TRUE(XiModifier(&c));
    ASSERT_TRUE(ModifierDisciplineGEPDuService(1));
    EXPECT_FALSE(ModifierDisciplineGEPDuService(9));
    EXPECT_FALSE(ModifierProfesseurGEPDuService(9));
    // A service cannot lose its subject, whereas a teacher of 0 is accepted when a record is read.
    EXPECT_FALSE(ModifierMatiereGEPDuService(0));
    ASSERT_TRUE(ModifierServiceGEPTraite(true));
    const uint32_t etablissement = IdentEtablissement(EtablissementParDefaut());
    // The number text takes 5 to 10 and the agent 11 to 21, then zeros lead up to the first
    // reference at 24. The duration of -1 is stored as 0xFFFFFFFF, its two's complement form.
    std::vector<uint8_t> attendu =
        Fiche(68, {{0, 1}, {24, 1}, {28, 1}, {32, 1}, {36, 1}, {40, 1}, {44, 6}, {48, 0xFFFFFFFF}, {52, 4}, {56, 5},
                   {64, etablissement}},
              {{5, "12345"}, {11, "AG"}});
    attendu[4] = 1;
    attendu[60] = 2;
    attendu[61] = 1;
    EXPECT_EQ(Ecrit<TServiceGEP>(TableServiceGEP), attendu);
    const std::string nom = NomEtablissement(EtablissementParDefaut());
    // Every field but bits 1 and 2, the position and the ident. With the type set, the shared
    // field is named GroupeGEP.
    EXPECT_EQ(TracerServiceGEP(~uint64_t(0) & ~uint64_t(6)),
              "ServiceGEP : N\xC2\xB0" "1; TypeGroupe = Vrai; Matricule = '12345'; NumeroAgent = 'AG'; ModaliteGEP = 1; "
              "MatiereGEP = 1; ProfesseurGEP = 1; GroupeGEP = 1; DisciplineGEP = 1; DureeEnseignee = 6; "
              "DureeEnseignementGroupe = -1; DureeCoursPlaces = 4; DureePonderee = 5; ModaliteDElection = Obligatoire; "
              "Traite = Vrai; Etablissement = " + nom);
    EXPECT_EQ(TracerServiceGEPNumero(7, 1, "", false, false, 2), "  ServiceGEP N\xC2\xB0" "7 inconnu");

    // A division service names its division, and expands to it.
    ASSERT_NE(Service("D1", 0, 0), 0u);
    Courant().ModaliteDElection = 9;
    EXPECT_EQ(TracerServiceGEP((1u << 8) | (1u << 9) | (1u << 15), "", 0, true),
              "ServiceGEP : ProfesseurGEP = 0; DivisionGEP = 1; ModaliteDElection = ??;\r\n"
              "  " + TracerDivisionGEP(1, 56));

    // Before 11, no establishment: the default one.
    cadre::EtatTable& e = *cadre::Etat(TableServiceGEP);
    ASSERT_EQ(cadre::DispositionPourVersion(TableServiceGEP, Version(10, 9, 0, 0)).taille, 64u);
    struct Cas {
        const char* quoi;
        size_t position;
        uint32_t valeur;
        bool lu;
        uint32_t professeur;
    };
    // Each case changes one number of the good record. A teacher of 0 is valid, but a group of 0
    // is not, and any unknown ident makes the whole record unreadable, even for the discipline.
    const Cas cas[] = {
        {"tel quel", 0, 1, true, 1},          {"sans professeur", 32, 0, true, 0},
        {"professeur inconnu", 32, 9, false, 0}, {"groupe inconnu", 36, 9, false, 0},
        {"sans groupe", 36, 0, false, 0},     {"modalité inconnue", 24, 9, false, 0},
        {"discipline inconnue", 40, 9, false, 0}, {"établissement inconnu", 64, 9, false, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        std::vector<uint8_t> fiche = attendu;
        octets::PutU32(&fiche[k.position], k.valeur);
        TServiceGEP lu{};
        // The second step runs only if the reading succeeded; a refused record is not completed.
        const bool ok = cadre::LireArticle(TableServiceGEP, e, cadre::DispositionCourante(TableServiceGEP), fiche.data(),
                                           &lu, 0) &&
                        TableServiceGEP.apresLecture(&lu, cadre::DispositionCourante(TableServiceGEP));
        EXPECT_EQ(ok, k.lu);
        if (ok) {
            EXPECT_EQ(+lu.ProfesseurGEP, k.professeur);
        }
    }
    TServiceGEP lu{};
    const cadre::Disposition& l64 = cadre::DispositionPourVersion(TableServiceGEP, Version(10, 9, 0, 0));
    // The 64-byte layout ends just before the establishment, so the full record can be passed as
    // it is: its last 4 bytes are not read.
    ASSERT_TRUE(cadre::LireArticle(TableServiceGEP, e, l64, attendu.data(), &lu, 0));
    ASSERT_TRUE(TableServiceGEP.apresLecture(&lu, l64));
    EXPECT_EQ(+lu.Etablissement, EtablissementParDefaut());
    EXPECT_EQ(+lu.GroupeOuDivision, 1u);
}

TEST_F(ServicesGEPTest, KeysNumbersAndWalks)
{
    References();
    const uint32_t a = Service("AB1");
    ASSERT_NE(a, 0u);
    EXPECT_EQ(Service("XY"), 0u);        // the same teacher, division, subject, modality and kind
    // As a group service its key is new; it is the number alone that makes it refused.
    EXPECT_EQ(Service("ab1", 1), 0u);    // the same number, case ignored
    const uint32_t b = Service("12345", 1);
    const uint32_t c = Service("C3", 0, 0, 3);
    ASSERT_NE(b, 0u);
    ASSERT_NE(c, 0u);
    EXPECT_TRUE(ChercherServiceGEPParMatricule(EtablissementParDefaut(), "1234567")); // its first 5
    EXPECT_EQ(XiNumeroCourant(&Courant()), b);
    // Searches by the whole key. The arguments follow as establishment, teacher 1, type 0, then
    // three references of 1 and kind 2. Asking for kind 4 instead finds nothing.
    EXPECT_TRUE(ChercherServiceGEP(EtablissementParDefaut(), 1, 0, 1, 1, 1, 2));
    EXPECT_EQ(XiNumeroCourant(&Courant()), a);
    EXPECT_FALSE(ChercherServiceGEP(EtablissementParDefaut(), 1, 0, 1, 1, 1, 4));
    EXPECT_EQ(ServiceGEPDeIdent(IdentServiceGEP(c)), c);

    // Runs one walk with an action that never stops it and returns the numbers seen. They are
    // sorted, so these tests state which services are visited and not in what order.
    auto parcours = [](const std::function<bool(const TActionServiceGEP&)>& marche) {
        std::vector<uint32_t> vus;
        EXPECT_FALSE(marche([&] {
            vus.push_back(XiNumeroCourant(&Courant()));
            return false;
        }));
        std::sort(vus.begin(), vus.end());
        return vus;
    };
    // The group service also holds 1 in GroupeOuDivision, but it is not visited: the walk takes
    // the type into account.
    EXPECT_EQ(parcours([](auto& f) { return PourChaqueServiceGEPDeDivision(1, f); }), (std::vector<uint32_t>{a, c}));
    EXPECT_EQ(parcours([](auto& f) { return PourChaqueServiceGEPDeGroupe(1, f); }), (std::vector<uint32_t>{b}));
    EXPECT_EQ(parcours([](auto& f) { return PourChaqueServiceGEPDeProfesseur(1, f); }), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(parcours([](auto& f) { return PourChaqueServiceGEPDeMatiere(1, f); }), (std::vector<uint32_t>{a, b, c}));
    EXPECT_EQ(parcours([](auto& f) { return PourChaqueServiceGEPDEtablissement(EtablissementParDefaut(), f); }),
              (std::vector<uint32_t>{a, b, c}));
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    // The action's result is also the walk's stop signal. Three entries show that adding to the
    // list lets the walk go on.
    PourChaqueServiceGEPDeMatiere(1, [&] { return AjouterServiceGEPCourantALaListe(liste); });
    EXPECT_EQ(liste.Nombre, 3u);
    LibererListeCardinaux(liste);
}

TEST_F(ServicesGEPTest, DeletionsCascadeDownwards)
{
    References();
    std::vector<uint32_t> liens;
    // Notes the number of each service being deleted, which shows that the cascade runs the
    // services' own deletion steps and does not merely drop the records.
    cadre::InscrireEtapeSuppression(TableServiceGEP, RangSuppressionServiceGEP::RelationsCours,
                                    [&](uint32_t n) { liens.push_back(n); });
    const uint32_t a = Service("A"), b = Service("B", 1), c = Service("C", 0, 0);
    ASSERT_TRUE(SupprimerProfesseurGEP(1)); // its services go, not the one without teacher
    EXPECT_EQ(liens, (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(NombreServicesGEP(), 1u);
    EXPECT_TRUE(ServiceGEPExiste(c));
    // The service left over names division 1 and goes with it, though it has no teacher.
    ASSERT_TRUE(SupprimerDivisionGEP(1, true));
    EXPECT_EQ(NombreServicesGEP(), 0u);

    // Teacher 1 is gone by now, so the services from here on are made without one.
    ASSERT_NE(Service("G", 1, 0), 0u);
    ASSERT_TRUE(SupprimerGroupeGEP(1, true));
    EXPECT_EQ(NombreServicesGEP(), 0u);
    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante("3B");
    ASSERT_TRUE(AjouterDivisionGEPCourante());
    const uint32_t division = XiNumeroCourant(cadre::Handle(TableDivisionGEP));
    ASSERT_NE(Service("M", 0, 0), 0u);
    // Service names division 1, which was deleted above, so the service is moved to the new
    // division before the subject is deleted.
    Courant().GroupeOuDivision = division;
    ASSERT_TRUE(XiModifier(&Courant()));
    ASSERT_TRUE(SupprimerMatiereGEP(1));
    EXPECT_EQ(NombreServicesGEP(), 0u);
}

TEST_F(ServicesGEPTest, ChecksRepairTeacherAndDisciplineAndDeleteTheRest)
{
    References();
    const uint32_t s = Service("A");
    ASSERT_TRUE(ModifierDisciplineGEPDuService(1));
    TServiceGEP& c = Courant();
    // Two wrong references are put in one record, past the functions that would refuse them.
    c.ProfesseurGEP = 7;
    c.DisciplineGEP = 8;
    ASSERT_TRUE(XiModifier(&c));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableServiceGEP);
    // It takes two passes to clear the record: each returns false, and two messages come out in
    // all. The third pass finds nothing. Both fields end at 0, which means none.
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_TRUE(t.SurVerifier(t, true, true));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{"NumeroProfesseur incorrect pour le serviceGEP ServiceGEP : N\xC2\xB0" "1;",
                                        "NumeroDiscipline incorrect pour le serviceGEP ServiceGEP : N\xC2\xB0" "1;"}));
    ASSERT_TRUE(cadre::Chercher(TableServiceGEP, s));
    EXPECT_EQ(+Courant().ProfesseurGEP, 0u);
    EXPECT_EQ(+Courant().DisciplineGEP, 0u);

    // No repair for a modality gone: the service goes.
    messages.Effacer();
    Courant().ModaliteGEP = 5;
    ASSERT_TRUE(XiModifier(&Courant()));
    // Neither repair nor messages: the service is still there and the text list below holds only
    // what the next call says.
    EXPECT_FALSE(t.SurVerifier(t, false, false));
    EXPECT_EQ(NombreServicesGEP(), 1u);
    // A service may go without teacher or discipline but not without modality. There is no value
    // to put back, so the repair deletes it.
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{"NumeroModalite incorrect pour le serviceGEP ServiceGEP : N\xC2\xB0" "1;",
                                        "Correction impossible pour le serviceGEP ServiceGEP : N\xC2\xB0" "1;"}));
    EXPECT_EQ(NombreServicesGEP(), 0u);
}

TEST_F(ServicesGEPTest, OldStreamsTranslateRanksAndMergesFindServices)
{
    References();
    EnteteBaseCourante() = Version(9, 0, 0, 0);
    // Stands for tables read earlier from the same stream: what the stream calls rank 3 is record
    // 1 here. Any other rank except 0 has no translation and counts as lost.
    for (const char* t : {"MODALITEGEP", "MATIEREGEP", "PROFESSEURGEP", "GROUPEGEP", "DIVISIONGEP", "DISCIPLINEGEP"})
        AjouterTranslation(ContexteTable(t), 3, 1);
    // The stream record is the current one without its leading number, so every offset is 4 lower:
    // modality at 20 instead of 24, agent at 7 instead of 11, kind at 56 instead of 60.
    auto fiche = [](uint8_t type, std::string_view matricule, uint32_t professeur, uint32_t discipline) {
        std::vector<uint8_t> f = Fiche(60, {{20, 3}, {24, 3}, {28, professeur}, {32, 3}, {36, discipline}, {40, 8}},
                                       {{1, matricule}, {7, "AG"}});
        f[0] = type;
        f[56] = 4;
        return f;
    };
    std::vector<uint8_t> flux = fiche(1, "S1", 3, 3);
    for (const auto& f : {fiche(0, "S2", 0, 5), fiche(0, "S3", 4, 0)})
        flux.insert(flux.end(), f.begin(), f.end());
    TFluxAncienFormat lecture(flux);
    LireServicesGEPFlux(lecture, 3, true);
    // The dropped service was consumed like the others. Otherwise the tables that follow in a
    // stream would be read from the wrong place.
    EXPECT_EQ(lecture.Reste(), 0u);
    ASSERT_EQ(NombreServicesGEP(), 2u); // the third names a teacher the stream did not keep
    ASSERT_TRUE(ChercherServiceGEPParMatricule(EtablissementParDefaut(), "S1"));
    EXPECT_EQ(+Courant().ProfesseurGEP, 1u);
    EXPECT_EQ(+Courant().DisciplineGEP, 1u);
    EXPECT_EQ(+Courant().TypeGroupe, 1);
    EXPECT_EQ(+Courant().DureeEnseignee, 8);
    EXPECT_EQ(NumeroAgentServiceGEP(), "AG");
    ASSERT_TRUE(ChercherServiceGEPParMatricule(EtablissementParDefaut(), "S2"));
    EXPECT_EQ(+Courant().DisciplineGEP, 0u); // lost: none
    EXPECT_EQ(+Courant().ProfesseurGEP, 0u);
    EXPECT_EQ(+Courant().ModaliteDElection, 4);
    uint32_t rang = 2;
    ASSERT_TRUE(AppliquerTranslation(rang, ContexteTable("SERVICEGEP")));
    EXPECT_EQ(rang, XiNumeroCourant(&Courant()));

    // Merges: the same key, then the same number, else a copy.
    const uint32_t s1 = XiNumeroCourant(&Courant());
    EnteteBaseCourante() = Version(13, 0, 0, 0);
    {
        BaseCouranteGuard g(Autre);
        RecreerToutesLesTables();
        InitialiserToutesLesTables();
        References();
        // Without teacher and with kind 4, it has the same key as "S2" although its number
        // differs. The next one has kind 3, so only its number matches.
        ASSERT_NE(Service("S9", 0, 0, 4), 0u); // the key of S2
        ASSERT_NE(Service("s2", 0, 0, 3), 0u);  // the number of S2
        ASSERT_NE(Service("S4", 0, 1, 1), 0u);
    }
    DetruireTranslations();
    InitialiserTranslations();
    // Every record made by References has number 1 in both bases, hence 1 to 1. The keys of the
    // source services can only be compared once their references are translated.
    for (const char* t : {"ETABLISSEMENT", "MODALITEGEP", "MATIEREGEP", "PROFESSEURGEP", "DIVISIONGEP", "GROUPEGEP"})
        AjouterTranslation(ContexteTable(t), 1, 1);
    TypeTransfertBases transfert;
    transfert.Source = Autre;
    transfert.Destination = Slot;
    TNetXi& source = *BasesOuvertes()[Autre]->ChercherTable("SERVICEGEP");
    ASSERT_TRUE(cadre::Fusionner(TableServiceGEP, source, Descripteur(TableServiceGEP), transfert));
    // Two source services were matched to the same destination service and one was copied: 2 + 1 =
    // 3.
    EXPECT_EQ(NombreServicesGEP(), 3u);
    const uint32_t contexte = ContexteTable("SERVICEGEP");
    uint32_t un = 1, deux = 2, trois = 3;
    ASSERT_TRUE(AppliquerTranslation(un, contexte));
    ASSERT_TRUE(AppliquerTranslation(deux, contexte));
    ASSERT_TRUE(AppliquerTranslation(trois, contexte));
    EXPECT_EQ(un, s1);
    EXPECT_EQ(deux, s1);
    // After the translation, trois is a number in the destination, and the record found there must
    // be the copied "S4".
    ASSERT_TRUE(cadre::Chercher(TableServiceGEP, trois));
    EXPECT_EQ(MatriculeServiceGEP(), "S4");
}

TEST_F(ServicesGEPTest, GroupDivisionLinksAndTheWalksThroughThem)
{
    References(); // whole division 1 "3A", group 1
    const uint32_t w = 1, g = 1;
    const uint32_t p1 = Division("3A1", true), p2 = Division("3A2", true), g2 = Groupe("G2");
    // With false the first end is a whole division, with true it is a group; the second end is a
    // part in these links. The same field holds either, and the flag byte at offset 4 tells them
    // apart.
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, w, p1));
    EXPECT_EQ(Ecrit<TRelationGroupeDivisionGEP>(TableRelationGroupeDivisionGEP),
              Fiche(16, {{0, 1}, {8, IdentDivisionGEP(w)}, {12, IdentDivisionGEP(p1)}}));
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(false, w, p2));
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(true, g, p1));
    // Laid out before the link is made: it will be the fourth one, after the two of the whole
    // division and the one of the first group.
    std::vector<uint8_t> groupe = Fiche(16, {{0, 4}, {8, IdentGroupeGEP(g2)}, {12, IdentDivisionGEP(p2)}});
    groupe[4] = 1;
    ASSERT_TRUE(CreerRelationGroupeDivisionGEP(true, g2, p2));
    EXPECT_EQ(Ecrit<TRelationGroupeDivisionGEP>(TableRelationGroupeDivisionGEP), groupe);
    EXPECT_FALSE(CreerRelationGroupeDivisionGEP(true, g2, p2));
    EXPECT_FALSE(CreerRelationGroupeDivisionGEP(true, 9, p2));
    EXPECT_FALSE(CreerRelationGroupeDivisionGEP(false, w, 9));
    EXPECT_EQ(TracerRelationGroupeDivisionGEP(0x38, "", 0, true),
              "RelationGroupeDivisionGEP : EstGroupe = Vrai; GroupeGEP = 2; DivisionGEP = 3;\r\n  " +
                  TracerGroupeGEP(g2, 8) + "\r\n  " + TracerDivisionGEP(p2, 40));
    EXPECT_EQ(DivisionGEPEntiereDe(p1), w);
    EXPECT_EQ(DivisionGEPEntiereDe(w), 0u);
    EXPECT_EQ(CrochetsDesDivisionsGEP().PartiesDeDivision(w), (std::vector<uint32_t>{p1, p2}));
    EXPECT_EQ(CrochetsDesDivisionsGEP().DivisionsDuGroupeGEP(g), (std::vector<uint32_t>{p1}));
    EXPECT_EQ(NombreDivisionsGEPDeGroupeGEP(g2), 1u);

    // The subject's services of kind 2 reach the division and the groups of its parts.
    const uint32_t a = Service("A", 0, 1, 2);
    const uint32_t b = Service("B", 1, 1, 2);
    ASSERT_NE(Service("C", 1, 1, 3), 0u); // another kind
    // Made without teacher, because with teacher 1 its key would be that of "B" as long as it
    // still names group 1. It is then moved to the second group.
    const uint32_t d = Service("D", 1, 0, 2);
    Courant().GroupeOuDivision = g2;
    ASSERT_TRUE(XiModifier(&Courant()));
    ASSERT_NE(Service("E", 0, 0, 2), 0u);
    Courant().GroupeOuDivision = p1; // a part: not reached
    ASSERT_TRUE(XiModifier(&Courant()));
    std::vector<uint32_t> vus;
    EXPECT_FALSE(PourChaqueServiceGEPDeMatiereEtDivision(1, 2, w, [&] {
        vus.push_back(XiNumeroCourant(&Courant()));
        return false;
    }));
    // The division's own service comes first. Then "B" is reached through group 1, which holds the
    // first part, and "D" through the second group, which holds the other part.
    EXPECT_EQ(vus, (std::vector<uint32_t>{a, b, d}));
    // Stopped at once: both tables as they were.
    ASSERT_TRUE(cadre::Chercher(TableServiceGEP, b));
    // Gives both tables a known current record. The walk moves through each of them and must put
    // them back, even when its action stops it.
    ASSERT_TRUE(ChercherRelationGroupeDivisionGEP(false, w, p2));
    const uint32_t relation = XiNumeroCourant(cadre::Handle(TableRelationGroupeDivisionGEP));
    EXPECT_TRUE(PourChaqueServiceGEPDeMatiereEtDivision(1, 2, w, [] { return true; }));
    EXPECT_EQ(XiNumeroCourant(&Courant()), b);
    EXPECT_EQ(XiNumeroCourant(cadre::Handle(TableRelationGroupeDivisionGEP)), relation);
    // The content is checked as well as the number, since a restored position with another
    // record's fields would mislead the caller.
    EXPECT_EQ(+Courant().TypeGroupe, 1);

    // A group service visits the whole division of the part its group holds; a division service its division.
    for (auto [service, attendu] : {std::pair{b, w}, std::pair{a, w}}) {
        ASSERT_TRUE(cadre::Chercher(TableServiceGEP, service));
        std::vector<uint32_t> divisions;
        EXPECT_FALSE(PourChaqueDivisionGEPDuServiceGEPCourant([&] {
            divisions.push_back(XiNumeroCourant(cadre::Handle(TableDivisionGEP)));
            return false;
        }));
        EXPECT_EQ(divisions, std::vector<uint32_t>{attendu});
    }

    // Check: the whole division gone (written over), the link goes.
    ASSERT_TRUE(ChercherRelationGroupeDivisionGEP(false, w, p2));
    // In this link the field holds a whole division, despite its name. 77 is no division, and as a
    // link needs both ends the repair deletes it.
    cadre::Article<TRelationGroupeDivisionGEP>(TableRelationGroupeDivisionGEP)->GroupeGEP = 77;
    ASSERT_TRUE(XiModifier(cadre::Handle(TableRelationGroupeDivisionGEP)));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableRelationGroupeDivisionGEP);
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{
                  "NumeroGroupe incorrect pour la relationGroupeDivisionGEP RelationGroupeDivisionGEP : N\xC2\xB0" "2;",
                  "Correction impossible pour la relationGroupeDivisionGEP RelationGroupeDivisionGEP : N\xC2\xB0" "2;"}));
    EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), 3u);
    // Deleting a group or a division takes its links.
    ASSERT_TRUE(SupprimerGroupeGEP(g2, true));
    EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), 2u);
    ASSERT_TRUE(SupprimerDivisionGEP(p1, true));
    EXPECT_EQ(NombreRelationsGroupeDivisionGEP(), 0u);
}

TEST_F(ServicesGEPTest, StudentsOfGroups)
{
    References();
    const uint32_t g2 = Groupe("G2");
    std::vector<uint32_t> eleves;
    for (const char* nom : {"A", "B"}) {
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant(nom, "X", 40000);
        ASSERT_TRUE(AjouterEleveGEPCourant());
        eleves.push_back(XiNumeroCourant(cadre::Handle(TableEleveGEP)));
    }
    // The second student is linked first on purpose, so that the walk's order below cannot be
    // mistaken for the order in which the links were made.
    ASSERT_TRUE(CreerRelationGroupeEleveGEP(eleves[1], g2));
    EXPECT_EQ(Ecrit<TRelationGroupeEleveGEP>(TableRelationGroupeEleveGEP),
              Fiche(12, {{0, 1}, {4, IdentEleveGEP(eleves[1])}, {8, IdentGroupeGEP(g2)}}));
    // Dumped with each end's record: the student by its names, the group by its name.
    EXPECT_EQ(cadre::Tracer(TableRelationGroupeEleveGEP, 1, 0x18, "", true),
              "RelationGroupeEleveGEP : EleveGEP = 2; GroupeGEP = 2;\r\n  EleveGEP : Nom = 'B'; Prenom = 'X';\r\n"
              "  GroupeGEP : Nom = 'G2';");
    EXPECT_FALSE(CreerRelationGroupeEleveGEP(eleves[1], g2));
    EXPECT_FALSE(CreerRelationGroupeEleveGEP(eleves[1], 9));
    ASSERT_TRUE(CreerRelationGroupeEleveGEP(eleves[0], g2));
    ASSERT_TRUE(CreerRelationGroupeEleveGEP(eleves[0], 1));
    std::vector<uint32_t> vus;
    // The walk goes over the links but makes the student at the other end current, so the action
    // can read the student's record. The walk by student does the same with the group.
    EXPECT_FALSE(PourChaqueEleveGEPDeGroupeGEP(g2, [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableEleveGEP)));
        return false;
    }));
    EXPECT_FALSE(PourChaqueGroupeGEPDeEleveGEP(eleves[0], [&] {
        vus.push_back(XiNumeroCourant(cadre::Handle(TableGroupeGEP)));
        return false;
    }));
    // Both walks fill one list: first the students of the second group, then the groups of the
    // first student. Each part comes in rising number, not in link order.
    EXPECT_EQ(vus, (std::vector<uint32_t>{eleves[0], eleves[1], 1, g2}));
    // The link of a pair made current; none for a pair not linked.
    auto& courante = *cadre::Article<TRelationGroupeEleveGEP>(TableRelationGroupeEleveGEP);
    // The reference taken above stays valid: the search refills the same work record, and the
    // fields are read through it afterwards.
    ASSERT_TRUE(ChercherRelationGroupeEleveGEP(eleves[0], g2));
    EXPECT_EQ(uint32_t{courante.EleveGEP}, eleves[0]);
    EXPECT_EQ(uint32_t{courante.GroupeGEP}, g2);
    EXPECT_EQ(XiNumeroCourant(&courante), 2u);
    EXPECT_FALSE(ChercherRelationGroupeEleveGEP(eleves[1], 1));
    EXPECT_FALSE(ChercherRelationGroupeEleveGEP(0, g2));

    // A link to a group gone is deleted by the check; deleting a student or a group takes its links.
    auto& r = *cadre::Article<TRelationGroupeEleveGEP>(TableRelationGroupeEleveGEP);
    ASSERT_TRUE(cadre::Chercher(TableRelationGroupeEleveGEP, 1));
    // 50 is no group. Written directly, as CreerRelationGroupeEleveGEP refuses an unknown group.
    r.GroupeGEP = 50;
    ASSERT_TRUE(XiModifier(&r));
    MessagesEnregistres messages;
    TNetXi& t = Descripteur(TableRelationGroupeEleveGEP);
    EXPECT_FALSE(t.SurVerifier(t, true, true));
    EXPECT_EQ(messages.Textes(),
              (std::vector<std::string>{
                  "NumeroGroupeGEP incorrect pour la relationGroupeEleveGEP RelationGroupeEleveGEP : N\xC2\xB0" "1;",
                  "Correction impossible pour la relationGroupeEleveGEP RelationGroupeEleveGEP : N\xC2\xB0" "1;"}));
    // Three links less the one deleted by the check. Both remaining ones belong to the first
    // student: one goes with the second group, the last with the student.
    EXPECT_EQ(NombreRelationsGroupeEleveGEP(), 2u);
    ASSERT_TRUE(SupprimerGroupeGEP(g2, true));
    EXPECT_EQ(NombreRelationsGroupeEleveGEP(), 1u);
    ASSERT_TRUE(cadre::Supprimer(TableEleveGEP, eleves[0], true));
    EXPECT_EQ(NombreRelationsGroupeEleveGEP(), 0u);
}

} // namespace test_matieres_services_gep
