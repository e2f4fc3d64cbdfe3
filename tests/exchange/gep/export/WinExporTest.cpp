#include "exchange/gep/export/WinExpor.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/FixtureOperationsCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/Civilites.h"
#include "model/records/WinEtablissement.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/DossierTemporaire.h"
#include "support/MessagesEnregistres.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace winexpor_test {

using namespace vok::test;

// Five open days from Monday, 8 places a day of 55 minutes from 08h00, every week the period's.
class WinExporTest : public FixtureOperationsCours {
protected:
    DossierTemporaire dossier{"vok_txt"};
    MessagesEnregistres messages;
    uint32_t periode = 0;

    void SetUp() override
    {
        FixtureOperationsCours::SetUp();
        TypeInfosBase& infos = InfosBase();
        infos.PremierJour = 2;
        infos.NombreJours = 5;
        infos.JoursOuvres = {true, true, true, true, true, false, false};
        infos.NombrePlacesParJour = 8;
        infos.NombrePlacesParSemaine = 40;
        infos.DureePlace = 55.0 / 1440;
        if (!infos.HorairesDebut)
            infos.HorairesDebut = std::make_unique<TableauHoraires>(49);
        FixerTexteHoraire(GenreHoraireDebut, 0, "08h00");
        FixerTexteHoraire(GenreHoraireDebut, 7, "23h00");
        ASSERT_TRUE(CreerPeriode("Année", S::Toutes(), 0));
        periode = XiNumeroCourant(cadre::Handle(TablePeriode));
    }
    // Every establishment of another rank than 0 but the one given.
    static void RangsEtablissements(int32_t rang)
    {
        void* h = cadre::Handle(TableEtablissement);
        for (uint32_t e = 1; e <= XiNombreArticles(h); ++e)
            if (XiLireArticle(h, e)) {
                cadre::Article<TEtablissement>(TableEtablissement)->RangEtablissement = rang;
                ASSERT_TRUE(XiModifier(h));
            }
    }
    uint32_t CoursPlace(uint32_t place, uint32_t duree, std::initializer_list<uint32_t> profs, uint32_t classe)
    {
        const uint32_t c = Cours(S::Toutes());
        TCours* t = TableCoursCourante();
        EXPECT_TRUE(XiLireArticle(t, c));
        t->Duree = duree;
        EXPECT_TRUE(XiModifier(t));
        Placer(c, place, S::Toutes());
        for (uint32_t p : profs)
            Relation(c, GenreRessource::Professeur, p);
        Relation(c, GenreRessource::Classe, classe);
        return c;
    }
    std::vector<std::string> Lignes(std::vector<uint32_t>* capes = nullptr)
    {
        CalculerCoursDansDomainePourPeriode(periode);
        return LignesExportTexte(S::Toutes(), capes);
    }
    static std::vector<std::string> Section(const std::vector<std::string>& lignes, const std::string& titre)
    {
        std::vector<std::string> s;
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].rfind(titre, 0) == 0) {
                const size_t n = lignes[i].find('\t') == std::string::npos ? (titre == "SEMAINE" ? 53 : 1)
                                                                         : std::stoul(lignes[i].substr(titre.size() + 1));
                s.assign(lignes.begin() + std::ptrdiff_t(i) + 1, lignes.begin() + std::ptrdiff_t(i + 1 + n));
            }
        return s;
    }
    static bool A(const std::vector<std::string>& lignes, const std::string& debut)
    {
        for (const std::string& l : lignes)
            if (l.rfind(debut, 0) == 0)
                return true;
        return false;
    }
};

TEST_F(WinExporTest, HeuresEnHHMM)
{
    EXPECT_EQ(AjouterMinutesHHMM("0800", 55), "0855");
    EXPECT_EQ(AjouterMinutesHHMM("0830", 90), "1000");
    EXPECT_EQ(AjouterMinutesHHMM("2300", 120), "2500");
}

// Sections, civility codes, two teachers in index order, start and end times, the end capped at 2400.
TEST_F(WinExporTest, SectionsEtLignesDeCours)
{
    ASSERT_TRUE(CreerCivilite("Docteur"));
    const uint32_t docteur = XiNumeroCourant(cadre::Handle(TableCivilite));
    const uint32_t martin = Professeur("martin"), durand = Professeur("Durand");
    ASSERT_TRUE(XiLireArticle(cadre::Handle(TableProfesseur), martin));
    ASSERT_TRUE(ModifierCiviliteProfesseurCourant(docteur));
    const uint32_t classe = Classe("6A");
    CoursPlace(8, 1, {martin, durand}, classe);
    const uint32_t tard = CoursPlace(7, 3, {durand}, classe);
    std::vector<uint32_t> capes;
    RangsEtablissements(0);
    const std::vector<std::string> l = Lignes(&capes);
    EXPECT_EQ(capes, std::vector<uint32_t>{tard});

    const std::string idDurand = std::to_string(IdentProfesseur(durand)), idMartin = std::to_string(IdentProfesseur(martin));
    const std::vector<std::string> profs = Section(l, "PROFESSEUR");
    ASSERT_EQ(profs.size(), 2u);
    EXPECT_EQ(profs[1], idMartin + "\tx\tMARTIN\t");
    EXPECT_EQ(Section(l, "CLASSE"), std::vector<std::string>{std::to_string(IdentClasse(classe)) + "\t6A"});
    const std::vector<std::string> cours = Section(l, "COURS");
    ASSERT_EQ(cours.size(), 3u);
    const std::string idClasse = std::to_string(IdentClasse(classe));
    // Durand before Martin in the teachers' index, on Tuesday 08h00 - 08h55.
    EXPECT_EQ(cours[0].rfind(idClasse + "\t\tMa\t0800\t0855\t" + idDurand + "\t", 0), 0u) << cours[0];
    EXPECT_NE(cours[1].find("\t" + idMartin + "\t"), std::string::npos);
    EXPECT_EQ(cours[0].back(), 'C');
    EXPECT_NE(cours[2].find("\tLu\t2300\t2400\t"), std::string::npos);
    EXPECT_TRUE(A(l, "ETABLISSEMENT"));
    EXPECT_EQ(Section(l, "SEMAINE").size(), 53u);
    EXPECT_TRUE(A(l, "CONGES"));

    // Without an establishment of rank 0, no establishment, weeks or holidays.
    RangsEtablissements(1);
    const std::vector<std::string> sans = Lignes();
    EXPECT_FALSE(A(sans, "ETABLISSEMENT"));
    EXPECT_FALSE(A(sans, "SEMAINE"));
    EXPECT_FALSE(A(sans, "CONGES"));
    EXPECT_TRUE(A(sans, "COURS\t3"));
}

// The course lines follow the courses' subjects (the course index by subject), not the order of creation.
TEST_F(WinExporTest, CoursDansLOrdreDeLeursMatieres)
{
    ASSERT_TRUE(CreerMatiere("ANG", "Anglais"));
    const uint32_t anglais = XiNumeroCourant(cadre::Handle(TableMatiere));
    ASSERT_TRUE(CreerMatiere("ZOO", "Zoologie"));
    const uint32_t zoologie = XiNumeroCourant(cadre::Handle(TableMatiere));
    const uint32_t prof = Professeur("Durand"), classe = Classe("6A");
    TCours* t = TableCoursCourante();
    for (auto [place, matiere] : {std::pair{8u, zoologie}, std::pair{16u, anglais}}) {
        const uint32_t c = CoursPlace(place, 1, {prof}, classe);
        ASSERT_TRUE(XiLireArticle(t, c));
        t->Matiere = matiere;
        ASSERT_TRUE(XiModifier(t));
    }
    const std::vector<std::string> cours = Section(Lignes(), "COURS");
    ASSERT_EQ(cours.size(), 2u);
    // Zoologie on Tuesday was made first, Anglais on Wednesday comes first.
    EXPECT_NE(cours[0].find("\tMe\t"), std::string::npos) << cours[0];
    EXPECT_NE(cours[1].find("\tMa\t"), std::string::npos) << cours[1];
}

// The file: Windows-1252 and CR LF, written whole; a folder that cannot hold it is told once and keeps
// the previous file.
TEST_F(WinExporTest, FichierEnWindows1252EtEchecDit)
{
    const uint32_t prof = Professeur("Hélène");
    CoursPlace(8, 1, {prof}, Classe("5B"));
    const std::string fichier = dossier.Fichier("Base.TXT");
    const TResultatExportTexte r = ExporterFichierTexte(fichier, periode);
    ASSERT_TRUE(r.Reussi) << r.Message;
    const std::string octets = LireFichier(fichier);
    // Letters a to z upper-cased, the accented ones kept, in Windows-1252.
    EXPECT_NE(octets.find("\tH\xE9L\xE8NE\t"), std::string::npos);
    EXPECT_EQ(octets.substr(0, 12), "PROFESSEUR\t1");
    EXPECT_EQ(octets.substr(12, 2), "\r\n");
    EXPECT_EQ(octets.substr(octets.size() - 2), "\r\n");
    for (size_t i = 0; i < octets.size(); ++i)
        if (octets[i] == '\n')
            ASSERT_EQ(octets[i - 1], '\r') << i;

    EcrireFichier(dossier / "plein", "x");
    const TResultatExportTexte e = ExporterFichierTexte(dossier.Fichier("plein/Base.TXT"), periode);
    EXPECT_FALSE(e.Reussi);
    EXPECT_EQ(messages.Nombre(), 1u);
    EXPECT_TRUE(messages.Contient("Base.TXT"));
    EXPECT_EQ(LireFichier(dossier / "plein"), "x");
}

// The courses of a resource that comes for part of the year are cut at that week, once however often the
// preparation runs; the weekly timetable waits until the end, which recomputes it and merges the pieces back
// into the course as it was.
TEST_F(WinExporTest, PreparationDesCoursPourGEP)
{
    int32_t recalculs = 0;
    Installer(CrochetsDeLEmploiDuTempsParSemaine().Recalculer, [&] { ++recalculs; });
    const uint32_t prof = Professeur("Durand"), classe = Classe("6A");
    const uint32_t coupe = Cours(S::Toutes());
    Relation(coupe, GenreRessource::Professeur, prof);
    Relation(coupe, GenreRessource::Classe, classe, S::DeA(1, 20));
    const uint32_t entier = Cours(S::Toutes());
    Relation(entier, GenreRessource::Professeur, prof);
    TCours* t = TableCoursCourante();
    for (auto [cours, identifiant] : {std::pair{coupe, 501u}, std::pair{entier, 502u}}) {
        ASSERT_TRUE(XiLireArticle(t, cours));
        t->IdentifiantCours = identifiant;
        ASSERT_TRUE(XiModifier(t));
    }
    ReleverDernierIdentifiantCours(502);
    const uint32_t avant = NombreCours();
    auto pieces = [&](uint32_t identifiant) {
        std::vector<uint32_t> liste;
        for (uint32_t n = 1; n <= XiNombreArticles(t); ++n)
            if (XiLireArticle(t, n) && t->IdentifiantCours == identifiant)
                liste.push_back(n);
        return liste;
    };

    PreparerCoursPourGEP(0, false);
    PreparerCoursPourGEP(0, false);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 1);
    EXPECT_EQ(recalculs, 0);
    const std::vector<uint32_t> coupes = pieces(501);
    ASSERT_EQ(coupes.size(), 2u);
    EXPECT_EQ(coupes[0], coupe);
    ASSERT_TRUE(XiLireArticle(t, coupe));
    EXPECT_EQ(S(t->DomainePotentiel), S::DeA(1, 20));
    ASSERT_TRUE(XiLireArticle(t, coupes[1]));
    EXPECT_EQ(S(t->DomainePotentiel), S::DeA(21, 52));
    EXPECT_EQ(pieces(502), std::vector<uint32_t>{entier});
    EXPECT_EQ(NombreCours(), avant + 1);

    TerminerPreparationCoursPourGEP();
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    EXPECT_GT(recalculs, 0);
    EXPECT_EQ(pieces(501), std::vector<uint32_t>{coupe});
    ASSERT_TRUE(XiLireArticle(t, coupe));
    EXPECT_EQ(S(t->DomainePotentiel), S::Toutes());
    EXPECT_EQ(NombreCours(), avant);
    // Without a preparation the end recomputes at once.
    recalculs = 0;
    TerminerPreparationCoursPourGEP();
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
    EXPECT_GT(recalculs, 0);
}

// Stands for the interface's progress window, which this core program does not start: it records the
// texts shown and whether it is still up.
class PatienceEnregistree : public IPatience {
public:
    bool Interrompu() override { return false; }
    void FixerTexteInfoProgression(const std::string& texte) override
    {
        Textes.push_back(texte);
        if (texte == Echec)
            throw std::runtime_error("panne");
    }
    void FixerValeur(uint32_t) override {}
    void FixerValeurMin(uint32_t) override {}
    void FixerValeurMax(uint32_t) override {}
    void Avancer(uint32_t) override {}
    void Afficher() override { Visible = true; }
    void Masquer() override { Visible = false; }
    std::string Message;
    TQxPatienceOptions Options = 0;
    bool Visible = false;
    std::vector<std::string> Textes;
    // The text at which it fails, as a broken window would.
    std::string Echec;
};

// The wait window of the export tells each step in French, in order, and goes at the end, also when the
// file cannot be written; the weekly timetable is not left held.
TEST_F(WinExporTest, FenetreDAttenteEtSesEtapes)
{
    auto patience = std::make_shared<PatienceEnregistree>();
    Installer(CrochetsDeLaPatience().CreerPatience, [&](const std::string& message, TQxPatienceOptions options) {
        patience->Message = message;
        patience->Options = options;
        return std::shared_ptr<IPatience>(patience);
    });
    CoursPlace(8, 1, {Professeur("Durand")}, Classe("5B"));
    ASSERT_TRUE(ExporterFichierTexte(dossier.Fichier("Base.TXT"), periode).Reussi);
    EXPECT_EQ(patience->Message, "Génération du fichier texte en cours…");
    EXPECT_EQ(patience->Options, QxPOInfinie | QxPOInfoSecondaire);
    EXPECT_FALSE(patience->Visible);
    std::vector<std::string> attendus;
    for (const char* cle : {"WinExporPreparationDesDonnees", "WinExporExportationDesProfesseurs",
                            "WinExporExportationDesClasses", "WinExporExportationDesGroupes",
                            "WinExporExportationDesParties", "WinExporExportationDesMatieres",
                            "WinExporExportationEtablissement", "WinExporExportationDesCours",
                            "WinExporExportationFinalisation"}) {
        EXPECT_NE(TraduireCle(cle), cle) << cle;
        attendus.push_back(TraduireCle(cle));
    }
    EXPECT_EQ(patience->Textes, attendus);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);

    patience->Textes.clear();
    EcrireFichier(dossier / "plein", "x");
    EXPECT_FALSE(ExporterFichierTexte(dossier.Fichier("plein/Base.TXT"), periode).Reussi);
    EXPECT_FALSE(patience->Visible);
    EXPECT_EQ(patience->Textes.back(), TraduireCle("WinExporExportationFinalisation"));

    // An error on the way passes through; the window goes all the same.
    patience->Echec = TraduireCle("WinExporExportationDesCours");
    EXPECT_THROW(ExporterFichierTexte(dossier.Fichier("Base.TXT"), periode), std::runtime_error);
    EXPECT_FALSE(patience->Visible);
    EXPECT_EQ(NiveauSuspensionRecalcul(), 0);
}

} // namespace winexpor_test
