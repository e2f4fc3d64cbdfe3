/*
 * Turns teachers' meetings into rows for printing, either as wish lists or as sheets to fill in by
 * hand. The entry function loads meetings into the shared meetings list, sorts them, then has a
 * builder read them by position and append rows; that order matters, since the builder reads
 * whatever the list holds at that moment. Pages exist only through the row count modulo N, so each
 * list or sheet pads its last page to let the next start on a fresh one. The column and time grid
 * functions at the end are plain calculations that share none of this state.
 */
#include "meetings/LignesImpressionVoeuxProfesseur.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>

namespace lignes_impression_voeux_professeur {

namespace {

// The civility, first name and name of a teacher.
std::string NomProfesseurFiche(uint32_t professeur) { return NomCompletProfesseur(professeur, 9); }

// Empty words are skipped along with their blank, so a missing civility or first name leaves
// neither a leading nor a double space.
std::string Joindre(std::initializer_list<std::string> mots)
{
    std::string texte;
    for (const std::string& m : mots)
        if (!m.empty())
            texte += (texte.empty() ? "" : " ") + m;
    return texte;
}

// The short strings of a meetings row.
std::string TexteLigne(const char* champ, size_t largeur) { return LireTexte(champ, 0, uint16_t(largeur)); }

// Builds all the rows of one run; the page position is never stored but worked out from the number
// of rows, so a row added anywhere shifts everything after it. It keeps a reference to the
// options, which must outlive it.
class TConstructeur {
public:
    TConstructeur(const TOptionsImpVoeuxProfesseur& o, uint32_t N) : O(o), N(std::max<uint32_t>(N, 1)) {}

    std::vector<TLigneImpVoeuxProfesseur> Lignes;

    uint32_t Numero() const { return uint32_t(Lignes.size()); }
    // The reference returned is good only until the next row is added, since the vector may then
    // move its rows. Callers fill a row completely before asking for another.
    TLigneImpVoeuxProfesseur& Nouvelle(std::string genre = {})
    {
        TLigneImpVoeuxProfesseur l;
        l.NumeroLigne = Numero() + 1;
        l.Genre = std::move(genre);
        Lignes.push_back(std::move(l));
        return Lignes.back();
    }
    void Blancs(uint32_t n)
    {
        for (uint32_t i = 0; i < n; ++i)
            Nouvelle();
    }
    void CompleterPage()
    {
        // Adds nothing when the last page is already full, so calling it twice is harmless.
        while (Numero() % N != 0)
            Nouvelle();
    }
    // Rows free on the current page.
    uint32_t Restantes() const { return N - Numero() % N; }

    // Cells 8 to 11 are the four choices of the teacher's wish, in the order LigneVoeu relies on
    // to place its mark. The wish list gets full captions, the sheet one-letter keys explained by
    // its legend.
    void EnTetes()
    {
        TLigneImpVoeuxProfesseur& c1 = Nouvelle("C1");
        c1.Cellule(5) = TraduireCle("FicImpDesiderataParentsElevesResponsables");
        c1.Cellule(8) = TraduireCle("FicImpDesiderataProfesseurRencontre");
        if (O.Desiderata)
            c1.Cellule(11) = TraduireCle("FicAffDesideratasRencontrePasDe");
        TLigneImpVoeuxProfesseur& c2 = Nouvelle("C2");
        c2.Cellule(3) = TraduireCle("WinConstEleve");
        c2.Cellule(7) = TraduireCle("WinConstDuree");
        if (O.Desiderata) {
            c2.Cellule(1) = TraduireCle("WinConstProfesseur");
            c2.Cellule(2) = TraduireCle("WinConstClasse");
            c2.Cellule(5) = TraduireCle("WInConstNom");
            c2.Cellule(6) = TraduireCle("WinConstMatiere");
            c2.Cellule(8) = TraduireCle("FicImpDesiderataParentsElevesFacultative");
            c2.Cellule(9) = TraduireCle("FicImpDesiderataParentsElevesSouhaitee");
            c2.Cellule(10) = TraduireCle("FicImpDesiderataParentsElevesPrioritaire");
            c2.Cellule(11) = TraduireCle("FicAffDesideratasRencontreRencontre");
        } else {
            c2.Cellule(8) = TraduireCle("FicImpDesiderataParentsElevesF");
            c2.Cellule(9) = TraduireCle("FicImpDesiderataParentsElevesS");
            c2.Cellule(10) = TraduireCle("FicImpDesiderataParentsElevesP");
            c2.Cellule(11) = TraduireCle("FicImpDesiderataParentsElevesX");
        }
    }

    // ---- wish list ----

    void ListeVoeux(uint32_t professeur, bool titre)
    {
        if (titre) {
            Nouvelle("T3").Cellule(3) = NomProfesseurFiche(professeur);
            Blancs(1);
        }
        EnTetes();
        for (uint32_t i = 1; i <= NombreLignesRencontres(); ++i) {
            if (Numero() % N == 0)
                EnTetes();
            // A wish is written only while at least four rows are free. With N = 20, the last one
            // on a page takes row 17: after it 20 - 17 = 3 rows remain, so they are left blank and
            // the next wish follows new headers.
            if (Restantes() <= 3) {
                CompleterPage();
                EnTetes();
            }
            LigneVoeu(LigneRencontre(i));
        }
        CompleterPage();
    }

    void LigneVoeu(const TLigneRencontre& m)
    {
        TLigneImpVoeuxProfesseur& l = Nouvelle("T2");
        l.Cellule(1) = TexteLigne(m.NomProfesseur, sizeof m.NomProfesseur);
        l.Cellule(2) = NomClasse(m.Classe);
        l.Cellule(3) = TexteLigne(m.NomEleve, sizeof m.NomEleve);
        std::string gardiens;
        for (uint32_t g : {m.Responsable1, m.Responsable2})
            if (g != 0)
                gardiens += (gardiens.empty() ? "" : ", ") + Joindre({LibelleCiviliteResponsable(g), NomResponsable(g)});
        l.Cellule(5) = gardiens;
        l.Cellule(6) = LibelleMatiere(m.Matiere);
        l.Cellule(7) = std::to_string(m.Duree) + " mn";
        // The wish value is the offset from cell 8: a value of 1 marks cell 9, under the
        // "Souhaitee" heading. A value above PasDeRencontre marks no cell, which also keeps the
        // index within the row.
        if (m.VoeuProfesseur <= VoeuRencontre::PasDeRencontre)
            l.Cellule(8 + m.VoeuProfesseur) = "X";
        l.Etat = m.Etat;
        l.VoeuEleve = m.VoeuEleve;
    }

    // ---- information sheet ----

    void Fiche(uint32_t professeur)
    {
        const uint32_t session = SessionRencontreCourante();
        const std::string nom = NomProfesseurFiche(professeur);
        // Kept to find the first row of each page once the sheet is complete. The count at the end
        // assumes this row opens a page, which holds because every sheet ends by filling its own.
        const uint32_t premiere = Numero() + 1;
        TLigneImpVoeuxProfesseur& r1 = Nouvelle("R1");
        r1.Cellule(3) = NomEtablissementCourant();
        r1.Cellule(4) = nom;
        const TypeInfosBase& infos = InfosBase();
        Nouvelle("R2").Cellule(3) = TraduireCle("FicImpDesiderataProfesseurAnnee") + " " +
                                    std::to_string(YearOf(infos.DateDebutAnnee)) + "/" +
                                    std::to_string(YearOf(infos.DateFinAnnee));
        Blancs(2);
        const int32_t debut = DebutDeSession(session);
        Nouvelle("R1bis").Cellule(3) =
            Joindre({TraduireCle("FicImpDesiderataProfesseurRencontreParentsProfesseur"), DateToStr(JourSession(session)),
                     TraduireCle("FicImpDesiderataProfesseurDe"), TCustomTime::MinutesEnChaine(debut),
                     TraduireCle("FicImpDesiderataProfesseurA"),
                     TCustomTime::MinutesEnChaine(debut + DureeSession(session))});
        if (O.BDateDeRetour)
            Nouvelle("R2bis").Cellule(3) =
                TraduireCle("FicImpDesiderataProfesseurARetournerAvantLe") + " " + DateToStr(O.DateRetour);
        Blancs(1);
        Nouvelle("R2").Cellule(3) = nom + ",";
        // TIntro carries no text here; with the blanks after it, it reserves 1 +
        // LignesIntroduction rows for the introduction.
        if (O.BTexteIntroduction) {
            Nouvelle("TIntro");
            Blancs(O.LignesIntroduction);
        }
        Nouvelle("T1").Cellule(3) = TraduireCle("FicImpDesiderataProfesseurPrecision");
        TLigneImpVoeuxProfesseur& d = Nouvelle("D");
        const std::string duree = std::to_string(DureeRencontreSession(session)) + " mn";
        if (O.DureeRencontre) {
            d.Cellule(3) = TraduireCle("FicImpDesiderataProfesseurDureeParDefaut") + " " + duree + ", ";
            d.Cellule(4) = TraduireCle("FicImpDesiderataProfesseurDisposerDeTemps") + ", ";
            d.Cellule(13) = TraduireCle("FicImpDesiderataProfesseurPrecisezDuree");
        } else {
            d.Cellule(3) = TraduireCle("FicImpDesiderataProfesseurDureeRencontre") + " " + duree + ".";
        }
        Blancs(2);
        // The legend begins with at least four rows free, so L1 to L4 are not split between two
        // pages.
        if (Restantes() <= 3)
            CompleterPage();
        Nouvelle("L1").Cellule(3) = TraduireCle("FicImpDesiderataProfesseurLegendes");
        Nouvelle("L2").Cellule(3) = TraduireCle("FicImpDesiderataParentsElevesLegendesF") + " " + O.TexteFacultative;
        Nouvelle("L3").Cellule(3) = TraduireCle("FicImpDesiderataProfesseurLegendesSouh()") + " " + O.TexteSouhaitee;
        Nouvelle("L4").Cellule(3) = TraduireCle("FicImpDesiderataProfesseurLegendesPrio()") + " " + O.TextePrioritaire;
        if (O.PasDeRencontre)
            Nouvelle("L5").Cellule(3) =
                TraduireCle("FicImpDesiderataProfesseurLegendesPasDeRencontre()") + " " + O.TextePasDeRencontre;
        Blancs(1);
        // Entrees takes the current row count as the position of the second header row, so nothing
        // may be added between these two calls.
        EnTetes();
        Entrees(nom);
        if (O.SaisieIndisponibilites) {
            const uint32_t c = Numero() % N;
            // The grid stays on this page if the rows left, plus two, make at least 600 tenths of
            // a millimetre. With N = 40 and rows of 50, 30 rows used give (40 - 30 + 2) × 50 =
            // 600, which is enough; 31 give 550, and the grid moves to a new page headed by the
            // teacher's name. A count of 0 means the page is exactly full, so it also takes the
            // new page.
            if (c != 0 && double(N - c + 2) * O.HauteurLigne >= 600) {
                Blancs(2);
            } else {
                CompleterPage();
                Nouvelle("R1").Cellule(4) = nom;
                Blancs(1);
            }
            Nouvelle("C1G").Cellule(4) = TraduireCle("FicImpDesiderataProfesseurHachurezLesZones");
        }
        CompleterPage();
        const uint32_t derniere = Numero();
        // The sheet fills whole pages, so the division gives their exact number. With N = 40, rows
        // 41 to 120 give (120 - 41 + 39) / 40 = 2, and the loop marks rows 41 and 81.
        const int32_t pages = int32_t((derniere - premiere + N - 1) / N);
        for (int32_t k = 1; k <= pages; ++k) {
            TLigneImpVoeuxProfesseur& l = Lignes[premiere - 1 + uint32_t(k - 1) * N];
            l.PageFiche = k;
            l.NombrePagesFiche = pages;
            l.NomFiche = nom;
        }
    }

    // The students, class by class, down the left half and then the right half of each page.
    void Entrees(const std::string& nom)
    {
        // Row number of the second header row. Since indexes start at 0, it is also the index of
        // the first row under the headers, where the right half begins.
        uint32_t entete = Numero();
        bool gauche = true;
        // In the right half, the row last written.
        uint32_t courante = 0;
        uint32_t classePrecedente = 0;
        bool premiere = true;
        const uint32_t nombre = NombreLignesRencontres();
        for (uint32_t i = 1; i <= nombre; ++i) {
            const TLigneRencontre m = LigneRencontre(i);
            // The flag forces a class row before the first entry even if its class is 0, the
            // starting value of classePrecedente. A class that runs on into another half does not
            // get its row again.
            const bool nouvelleClasse = premiere || m.Classe != classePrecedente;
            const bool separes = SituationResponsablesEleve(m.Eleve) == 2;
            // Must match the rows written below: the student, a class row when the class changes,
            // and two guardian rows when separes holds. A new class with such a student needs 4,
            // so with N = 30 the entry still fits after 26 rows of the page but not after 27.
            const uint32_t besoin = 1 + (nouvelleClasse ? 1 : 0) + (separes ? 2 : 0);
            // An entry that does not fit moves whole to the right half, then to the next page; one taller than
            // a fresh half is written there all the same.
            for (int essai = 0; essai < 2; ++essai) {
                const uint32_t position = gauche ? Numero() : courante;
                if (position % N != 0 && position % N + besoin <= N)
                    break;
                // Leaving the left half, the page is filled first because the right half writes
                // into rows that already exist. The two header rows are then marked in cells 12
                // and 13, and writing resumes level with the first entry on the left.
                if (gauche) {
                    CompleterPage();
                    for (uint32_t n : {entete - 1, entete})
                        Lignes[n - 1].Cellule(12) = Lignes[n - 1].Cellule(13) = "X";
                    courante = entete;
                    gauche = false;
                } else {
                    // After the page's last row, which the left half made.
                    CompleterPage();
                    // A following page opens with the teacher's name, a blank row and the headers;
                    // entete must be read again after them, or the right half would write over the
                    // previous page.
                    Nouvelle("R1").Cellule(4) = nom;
                    Blancs(1);
                    EnTetes();
                    entete = Numero();
                    gauche = true;
                }
            }
            // On the left an entry makes a new row; on the right it fills cells 12 and 13 of the
            // row at courante and moves down one, leaving the left half's cells alone.
            const auto ecrire = [&](const char* genre, std::string texte) {
                if (gauche) {
                    Nouvelle(genre).Cellule(3) = std::move(texte);
                    return;
                }
                // An entry taller than a half runs on below the page's rows.
                if (courante >= Numero())
                    Nouvelle();
                TLigneImpVoeuxProfesseur& l = Lignes[courante];
                l.Cellule(13) = genre;
                l.Cellule(12) = std::move(texte);
                ++courante;
            };
            if (nouvelleClasse)
                ecrire("T2C", NomClasse(m.Classe));
            const std::string eleve = TexteLigne(m.NomEleve, sizeof m.NomEleve);
            if (separes) {
                ecrire("T2E", eleve);
                for (uint32_t g : {Responsable1Eleve(m.Eleve), Responsable2Eleve(m.Eleve)})
                    ecrire("T2R1", Joindre({LibelleCiviliteResponsable(g), PrenomsResponsable(g), NomResponsable(g)}));
                // The student's meeting with the other guardian is that same entry.
                if (i < nombre && LigneRencontre(i + 1).Eleve == m.Eleve)
                    ++i;
            } else {
                ecrire("T2", eleve);
            }
            classePrecedente = m.Classe;
            premiere = false;
        }
    }

private:
    const TOptionsImpVoeuxProfesseur& O;
    const uint32_t N;
};

} // namespace
} // namespace lignes_impression_voeux_professeur

namespace livp = lignes_impression_voeux_professeur;

bool PlusieursProfesseursParListe(const TOptionsImpVoeuxProfesseur& options, size_t professeurs)
{
    // A single teacher is not counted as several even without one list per teacher: the list then
    // keeps its title, in line with the test made when the rows are built.
    return options.Desiderata && !options.UneListeParProf && professeurs >= 2;
}

std::vector<TLigneImpVoeuxProfesseur> LignesImpressionVoeuxProfesseur(const std::vector<uint32_t>& professeurs,
                                                                      const TOptionsImpVoeuxProfesseur& options,
                                                                      uint32_t N)
{
    livp::TConstructeur c(options, N);
    XiPositionGuard garde(cadre::Handle(TableProfesseur));
    // Whatever happens, the meetings list comes back for the display.
    struct TRetour {
        // Being a destructor, this also runs when an exception leaves the function. Declared after
        // the position guard, it runs before it, so the guard has the last word on the teacher
        // table's position.
        ~TRetour() { RemplirContenuListeRencontres(); }
    } retour;
    const auto charger = [](uint32_t professeur, bool sansFiltre) {
        CreerContenuListeRencontres();
        ChargerRencontresProfesseur(professeur, sansFiltre);
    };
    // Sheets are made per teacher whatever UneListeParProf says; that option counts only for wish
    // lists.
    const bool uneParProf = !options.Desiderata || options.UneListeParProf;
    for (uint32_t professeur : professeurs) {
        if (!uneParProf)
            continue;
        if (options.Desiderata) {
            charger(professeur, false);
            TrierContenuListeRencontres("ColClasseEleve", GenreAffichageRencontres::Professeurs);
            c.ListeVoeux(professeur, true);
        } else {
            charger(professeur, true);
            TrierContenuListeRencontres("ColClasseEleve", GenreAffichageRencontres::Professeurs);
            c.Fiche(professeur);
        }
    }
    // The content is started once and every teacher added to it before the sort, so ColonneTri
    // orders the meetings across teachers.
    if (!uneParProf && !professeurs.empty()) {
        CreerContenuListeRencontres();
        for (uint32_t professeur : professeurs)
            ChargerRencontresProfesseur(professeur, false);
        TrierContenuListeRencontres(options.ColonneTri, GenreAffichageRencontres::Professeurs);
        c.ListeVoeux(professeurs.front(), professeurs.size() == 1);
    }
    // The move is explicit because a member of a local object would otherwise be copied on return.
    return std::move(c.Lignes);
}

uint32_t NombreColonnesVoeuxProfesseur(const TOptionsImpVoeuxProfesseur& options, bool plusieurs)
{
    if (options.Desiderata)
        return plusieurs ? 11 : 10;
    // Each half of the sheet has 4 columns, plus one for the duration and one for no meeting when
    // asked for; a single column separates the halves, hence 2 × 4 + 1 = 9 and two more per
    // option.
    return 9 + 2 * uint32_t(options.DureeRencontre) + 2 * uint32_t(options.PasDeRencontre);
}

std::vector<double> LargeursColonnesVoeuxProfesseur(const TOptionsImpVoeuxProfesseur& options, bool plusieurs,
                                                    double largeur)
{
    std::vector<double> poids;
    double total = 0;
    if (options.Desiderata) {
        if (plusieurs)
            poids.push_back(200);
        // These ten weights add up to 1000; the teacher column placed before them brings 200 more.
        for (double p : {100, 200, 200, 50, 150, 100, 50, 50, 50, 50})
            poids.push_back(p);
        total = 1000 + (plusieurs ? 200 : 0);
    } else {
        // One half of the sheet, used twice around the separator of 30, so both halves have the
        // same columns and widths.
        std::vector<double> moitie{240};
        if (options.DureeRencontre)
            moitie.push_back(60);
        moitie.insert(moitie.end(), {50, 50, 50});
        if (options.PasDeRencontre)
            moitie.push_back(50);
        poids = moitie;
        poids.push_back(30);
        poids.insert(poids.end(), moitie.begin(), moitie.end());
        // With durations, the weights make 2 × (240 + 60 + 150) + 30 = 930 and the band fills the
        // whole width. Without them they make 810 over the same total, so the remaining columns
        // keep their width and the band is narrower.
        total = 930 + (options.PasDeRencontre ? 100 : 0);
    }
    for (double& p : poids)
        p *= largeur / total;
    return poids;
}

THeuresGrilleSession HeuresGrilleSession(int32_t debut, int32_t fin)
{
    THeuresGrilleSession h;
    // Integer division does the rounding. A session from 1050 to 1215 (17:30 to 20:15) starts at
    // 1020 and ends at 1274 / 60 * 60 = 1260, so it has 4 hours, laid out as 6. The floor of 1
    // covers a session whose end is not after its start.
    h.Premiere = debut / 60 * 60;
    const int32_t derniere = (fin + 59) / 60 * 60;
    h.Nombre = std::max(1, (derniere - h.Premiere) / 60);
    h.Disposees = std::max(h.Nombre, 6);
    return h;
}

TCelluleGrilleSession CelluleGrilleSession(int32_t t, int32_t s, int32_t e)
{
    TCelluleGrilleSession c;
    // The equality tests find the borders only if s and e fall on the same 5-minute steps as t.
    // For a session from 1050 to 1215, cell 1045 is grey with a line under it, 1050 to 1205 are
    // white with a tick, 1210 is white with a line under it, and 1215 is grey with a line above.
    if (t == s - 5) {
        c.Grise = c.LigneDessous = true;
    } else if (t == e - 5) {
        c.LigneDessous = true;
    } else if (s - 5 < t && t < e - 5) {
        c.Graduation = true;
    } else {
        c.Grise = true;
        c.LigneDessus = t == e;
    }
    return c;
}
