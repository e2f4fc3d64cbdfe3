/*
 * Runs an automatic placement for every combination of nine criterion values and records the
 * figures of each timetable in a result file. LancerMultiCalcul checks the request, creates the
 * file, takes a snapshot of the base and starts TSerie, whose recursion sets one criterion per
 * level and runs a placement at the bottom. After each run the result is measured, handed to
 * TEcrivainMultiCalcul, and the base is restored from the snapshot before the next combination.
 * The stop flag in the context's Calcul links the levels: a stopped placement or a failed write
 * sets it and every loop unwinds. The remaining functions keep the table of ranges that feeds the
 * series, and turn a recorded result back into the base's weights.
 */
#include "placement/results/MultiCalcul.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/files/Disque.h"
#include "framework/files/VclFichi.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/results/WinBoucl.h"
#include "placement/solver/WinOptio.h"
#include "platform/EcritureSure.h"
#include "settings/InfosBase.h"
#include "placement/solver/ContextePlacement.h"

#include <any>

#include <charconv>
#include <chrono>

namespace fs = std::filesystem;

namespace {

// An information: nothing is asked.
void InformerMultiCalcul(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 3);
}

int32_t Demander(const std::string& texte, int32_t boutons)
{
    return AfficherMessage(true, texte, "", true, 0, boutons, 3);
}

uint64_t TicksMultiCalcul()
{
    // Milliseconds from an arbitrary origin: only the difference between two readings has a
    // meaning. The fallback is a steady clock, so a change of the system time cannot distort the
    // estimate.
    if (const auto& compteur = CompteurTicks())
        return compteur();
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

TPlagesCriteres PlagesCourantes(const TContextePlacement& contexte)
{
    TPlagesCriteres plages{};
    for (int32_t k = 1; k <= NombreCriteresMultiCalcul; ++k) {
        const TCritereMultiCalcul& c = CritereMultiCalcul(contexte, k);
        // Criterion k fills the three places from 3 * (k - 1): criterion 4 fills 9, 10 and 11. The
        // file's header and the copy in the base's settings both take this order.
        plages[size_t(3 * (k - 1))] = c.Minimum;
        plages[size_t(3 * (k - 1) + 1)] = c.Maximum;
        plages[size_t(3 * (k - 1) + 2)] = c.Pas;
    }
    return plages;
}

std::string CheminBaseCourante()
{
    const TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
    // A base without a file name gives an empty path, and the result file then names no base.
    if (entree.NomFichier().empty())
        return {};
    return (fs::path(entree.Repertoire()) / entree.NomFichier()).string();
}

// One series: the walk of the combinations over a snapshot of the base.
class TSerie {
public:
    // Copies the weights on construction, so the object must be built before the first run applies
    // any criterion; otherwise Remettre would bring back altered weights.
    TSerie(TContextePlacement& contexte, TEcrivainMultiCalcul& ecrivain, TNetBase& base)
        : FContexte(contexte), FEcrivain(ecrivain), FBase(base), FPoids(InfosBase().CriteresPlacement)
    {
    }

    // Criterion k takes each value of its range while the deeper levels run through all of theirs,
    // so criterion 9 changes fastest.
    void Parcourir(int32_t k)
    {
        if (k > NombreCriteresMultiCalcul) {
            Calculer();
            return;
        }
        TCritereMultiCalcul& c = CritereMultiCalcul(FContexte, k);
        // A step of 0 or less becomes the width of the range plus one, so the loop body runs once,
        // at the start value: for 2 to 5 the step is 4, and 6 is already past the end. The 64-bit
        // arithmetic keeps v from overflowing when the end is close to the 32-bit limit.
        const int64_t pas = c.Pas > 0 ? c.Pas : int64_t(c.Maximum) - c.Minimum + 1;
        // Tested at every level, so a stop in one run ends all nine loops without starting another
        // placement.
        for (int64_t v = c.Minimum; v <= c.Maximum && !FContexte.Calcul.CalculInterrompu; v += pas) {
            c.Valeur = int32_t(v);
            Parcourir(k + 1);
        }
    }

    // The base as it was before the series (the snapshot kept while `garder`).
    void Remettre(bool garder)
    {
        // The weights are put back separately from the tables, and the re-evaluation comes last so
        // that it works on the restored base.
        FBase.RestaurerTables(garder);
        InfosBase().CriteresPlacement = FPoids;
        ReevaluerApresChangementQuinzaine(FContexte);
    }

private:
    void Calculer()
    {
        TEtatMultiCalcul& etat = EtatMultiCalcul(FContexte);
        const CrochetsMultiCalcul& k = CrochetsDuMultiCalcul();
        // Counts runs started, so after a stopped run it is one more than the records written.
        ++etat.Compteur;
        if (k.AfficherAvancement)
            k.AfficherAvancement(etat.Compteur);
        // All nine are applied for every run, even when only the last one changed, because
        // Remettre put the original weights back after the previous run.
        for (const TCritereMultiCalcul& c : CriteresMultiCalcul(FContexte).Criteres)
            c.Appliquer();
        if (k.PreparerExtractionComplexes)
            k.PreparerExtractionComplexes();
        {
            ToutesLesTablesGuard tables;
            PlacementAutomatique(FContexte, false);
        }
        // A stopped run leaves an incomplete timetable, so it is neither measured nor recorded.
        if (FContexte.Calcul.CalculInterrompu) {
            if (k.RestaurerExtractionComplexes)
                k.RestaurerExtractionComplexes();
        } else if (!FEcrivain.Ajouter(MesurerResultatCalcul(FContexte))) {
            // Told by the writer; the records written so far stand.
            FContexte.Calcul.CalculInterrompu = true;
        } else {
            // The writer already counts the run just finished, so n is at least 1 here.
            const std::string texte =
                TexteTempsRestant(TicksMultiCalcul() - etat.Debut, FEcrivain.Nombre(), etat.Annonce);
            // An empty text, as after the last run, leaves the previous estimate stored and
            // displayed.
            if (!texte.empty()) {
                etat.TempsRestant = texte;
                if (k.AfficherTempsRestant)
                    k.AfficherTempsRestant(texte);
            }
        }
        // Done after a stop or a failed write too. The snapshot is kept, since the next run and
        // the final restoration both need it.
        Remettre(true);
    }

    TContextePlacement& FContexte;
    TEcrivainMultiCalcul& FEcrivain;
    TNetBase& FBase;
    const std::array<int32_t, NombreCriteresPlacement> FPoids;
};

} // namespace

CrochetsMultiCalcul& CrochetsDuMultiCalcul()
{
    static CrochetsMultiCalcul crochets;
    return crochets;
}

TEtatMultiCalcul& EtatMultiCalcul(TContextePlacement& contexte)
{
    // The pointer form of any_cast gives null, without throwing, when the slot is empty or holds
    // another type; a fresh state then replaces the content.
    std::any& serie = contexte.Fenetres.SerieMultiCalcul;
    if (auto* etat = std::any_cast<TEtatMultiCalcul>(&serie)) [[likely]]
        return *etat;
    return serie.emplace<TEtatMultiCalcul>();
}

// ---- the file of a series ----

bool TEcrivainMultiCalcul::Ecrire(bool garderAncien)
{
    OptionsEcriture options;
    options.Sauvegarder = garderAncien;
    options.Sauvegarde = CheminAncienResultats(FChemin);
    const ResultatEcriture ecrit = EcrireFichierSur(FChemin, FOctets, options);
    // The failure is told here, so callers only have to pass the false on.
    if (!ecrit)
        AfficherMessage(true,
                        TraduireCle("WinResulEcritureDeLaBase") + " " + TraduireCle("WinResulImpossible") + "\r\n" +
                            TexteEchecEcriture(ecrit, FChemin.string()),
                        "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
    return static_cast<bool>(ecrit);
}

bool TEcrivainMultiCalcul::Creer(const fs::path& chemin, uint32_t annonce, const TPlagesCriteres& plages)
{
    FChemin = chemin;
    FNombre = 0;
    FOctets = OctetsEnteteResultats(DimensionsResultatsBase(), annonce, resultats::OrigineMultiCalcul,
                                    CheminBaseCourante(), plages);
    // Only this first write asks for a backup. If later ones did, the user's former file under
    // ".OLD" would be replaced by a partial file of the same series.
    return Ecrire(fs::exists(chemin));
}

bool TEcrivainMultiCalcul::FixerNombre(uint32_t nombre)
{
    // Patches the header inside the buffer, so Creer must have filled it first.
    octets::PutU32(reinterpret_cast<uint8_t*>(FOctets.data()) + resultats::PositionNombre, nombre);
    return Ecrire(false);
}

bool TEcrivainMultiCalcul::Ajouter(const TValeursResultat& valeurs)
{
    // The size is remembered so that a failed write can be undone in memory: record and count are
    // withdrawn together, and the buffer again matches the last file written.
    const size_t taille = FOctets.size();
    AjouterOctetsResultat(FOctets, valeurs);
    if (!FixerNombre(FNombre + 1)) {
        FOctets.resize(taille);
        octets::PutU32(reinterpret_cast<uint8_t*>(FOctets.data()) + resultats::PositionNombre, FNombre);
        return false;
    }
    ++FNombre;
    return true;
}

// ---- one record ----

TValeursResultat MesurerResultatCalcul(TContextePlacement& contexte)
{
    TValeursResultat v{};
    // Must come before the counters are read below, which would otherwise describe the timetable
    // of an earlier run.
    RecalculerStatistiquesSansAffichage(contexte);
    if (TCours* c = TableCoursCourante()) {
        XiPositionGuard garde(c);
        const uint32_t n = NombreCours();
        for (uint32_t cours = 1; cours <= n; ++cours) {
            // Children are skipped because their parent stands for the whole complex course. Two
            // failed simple courses and one failed parent with three failed children give v[1] =
            // 2, v[2] = 1 and v[0] = 3.
            if (!XiLireArticle(c, cours) || c->Etat != EtatCours::EnEchec || c->Parente == ParenteCours::Fils ||
                c->StatutCours != StatutCours::Enseignement)
                continue;
            ++v[c->Parente == ParenteCours::Pere ? 2 : 1];
        }
    }
    v[0] = v[1] + v[2];
    const TStatistiquesPlacement& s = contexte.Statistiques;
    namespace L = LigneStatistiques;
    constexpr uint8_t P = 0, C = 2;
    const auto compte = [&](uint32_t ligne, uint8_t genre) { return int32_t(s.Compteur(ligne, genre)); };
    v[3] = compte(L::NombreTrous, P);
    v[4] = compte(L::NombreTrous, C);
    v[5] = compte(L::CoursIsoles, P);
    v[6] = compte(L::CoursIsoles, C);
    v[7] = compte(L::DemiJourneesLibres, P);
    v[8] = compte(L::TrousCourts, P);
    v[9] = compte(L::TrousMoyens, P);
    v[10] = compte(L::TrousLongs, P);
    v[11] = compte(L::DeuxOuTroisLibres, P);
    v[12] = compte(L::QuatreOuCinqLibres, P) + compte(L::SixOuSeptLibres, P) + compte(L::HuitLibresOuPlus, P);
    // Reads the values the walk has set, so the measure must be taken before the next combination
    // begins.
    for (int32_t k = 1; k <= NombreCriteresMultiCalcul; ++k)
        v[IndexPremierCritere + size_t(k - 1)] = CritereMultiCalcul(contexte, k).Valeur;
    return v;
}

std::string TexteTempsRestant(uint64_t ecoule, uint32_t n, uint32_t annonce)
{
    // Guards the division by n, and the unsigned subtraction below, which would wrap if more runs
    // were done than announced.
    if (n == 0 || annonce < n)
        return {};
    const int64_t centiemes = int64_t(ecoule / 10);
    // Mean time per run multiplied by the runs left, in hundredths of a second: 360000 to the
    // hour, 6000 to the minute. After 4 of 40 runs in 60000 ms, 6000 * 36 / 4 = 54000, which is 0
    // hours and 9 minutes, shown as "09" and the unit.
    const int32_t reste = MulDiv(centiemes, int64_t(annonce - n), int64_t(n));
    const int32_t heures = reste / 360000;
    const int32_t minutes = reste % 360000 / 6000;
    if (heures == 0 && minutes == 0)
        return {};
    std::string texte;
    if (heures > 0)
        texte = std::to_string(heures) + TraduireCle("WinConstAbreviationHeure").substr(0, 1);
    if (minutes < 10)
        texte += "0";
    return texte + std::to_string(minutes) + TraduireCle("WinConstAbreviationMinute");
}

// ---- the launch ----

TBilanMultiCalcul LancerMultiCalcul(TContextePlacement& contexte, const fs::path& dossier, std::string_view nom,
                                    uint32_t annonce)
{
    TBilanMultiCalcul bilan;
    TEtatCalcul& calcul = contexte.Calcul;
    // Refused without a message; the caller sees only that Lancee stayed false.
    if (calcul.MultiCalcul || calcul.EnCours || !TableCoursCourante() || !BaseCourante())
        return bilan;
    // Every run would find the base as it is: nothing to compare.
    if (!CoursExtraitsAPlacer(contexte)) {
        InformerMultiCalcul(TraduireCle("WinCalcuAucunCoursAPlacer"));
        return bilan;
    }
    if (const std::string refus = RefusNomResultats(nom); !refus.empty() || nom.empty()) {
        InformerMultiCalcul(refus.empty() ? TraduireCle("FicMCalcPasCeCaractere") : refus);
        return bilan;
    }
    fs::path chemin = dossier / std::string(nom);
    // The extension is compared without regard to case: "essai.res" is kept, while "essai.v2"
    // becomes "essai.v2.RES".
    if (MajusculesLocales(chemin.extension().string()) != ".RES")
        chemin += ".RES";
    std::error_code erreur;
    if (fs::exists(chemin, erreur) &&
        Demander(TraduireCle("FicmcalcfichierExisteDeja"), BoutonsMessage::Oui | BoutonsMessage::Non) !=
            ResultatMessage::Oui)
        return bilan;
    // The base saved first, as the user wishes: a cancel ends here, before anything is written.
    TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
    if ((entree.Modifie() || ToutesBasesModifiees) && !::ModeConsultation()) {
        const int32_t r = Demander(
            TraduireCle(ToutesBasesModifiees ? "WinFichier/EnregistrerToutesModifs" : "WinFichier/EnregistrerModifs"),
            BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler);
        // A box closed without an answer counts as a cancel. Answering no continues with the
        // unsaved changes, which the snapshot then includes.
        if (r == ResultatMessage::Annuler || r == ResultatMessage::Aucun)
            return bilan;
        if (r == ResultatMessage::Oui && !EnregistrerBase(false))
            return bilan;
    }
    // Read after the possible save, so that the marks put back at the end reflect it.
    const bool modifiee = entree.Modifie();
    const bool toutesModifiees = ToutesBasesModifiees;

    TCritereMultiCalcul& c4 = CritereMultiCalcul(contexte, 4);
    // Criterion 4 is pinned to the base's present weight, with the sign reversed: a weight of -3
    // gives the range 3 to 3. This must precede PlagesCourantes, so that the file records the
    // range really used.
    c4.Minimum = c4.Maximum = -InfosBase().CriteresPlacement[size_t(IndexTrousDemiHeure)];
    TEcrivainMultiCalcul ecrivain;
    if (!ecrivain.Creer(chemin, annonce, PlagesCourantes(contexte)))
        return bilan;
    bilan.Lancee = true;

    TEtatMultiCalcul& etat = EtatMultiCalcul(contexte);
    etat.Annonce = annonce;
    etat.Compteur = 0;
    etat.Debut = TicksMultiCalcul();
    etat.TempsRestant.clear();
    const bool journal = DebuterJournalCoursDeplaces(contexte);
    calcul.MultiCalcul = true;
    calcul.CalculInterrompu = false;
    calcul.DemandeArretCalcul = false;
    TNetBase& base = *BaseCourante();
    // Taken before any run, since every Remettre restores from it.
    base.DupliquerTables();
    TSerie serie(contexte, ecrivain, base);
    // Every move is undone with the base: none goes into the history.
    const auto terminer = [&] {
        // Passing false gives the snapshot up, so this restoration must be the last. The modified
        // marks are put back after it, so that nothing done during the series shows in them.
        serie.Remettre(false);
        OublierJournalCoursDeplaces(contexte);
        TerminerJournalCoursDeplaces(contexte, journal);
        calcul.MultiCalcul = false;
        etat.Compteur = 0;
        entree.SetModifie(modifiee);
        ToutesBasesModifiees = toutesModifiees;
    };
    // An exception still has to restore the base and clear the running flag, or later launches
    // would be refused.
    try {
        serie.Parcourir(1);
    } catch (...) {
        terminer();
        throw;
    }
    bilan.Interrompue = calcul.CalculInterrompu;
    // Each record already corrects the count, so this matters when none was written: a series of
    // 40 stopped in its first run still has 40 in its header, which becomes 0.
    if (ecrivain.Nombre() != annonce)
        ecrivain.FixerNombre(ecrivain.Nombre());
    bilan.Ecrits = ecrivain.Nombre();
    terminer();
    // The results window shows the series just written (a file edited there was saved or given up
    // when the window closed).
    if (!FichierResultatsCourant(contexte).Modifie)
        OuvrirFichierResultats(contexte, chemin);
    if (!bilan.Interrompue)
        InformerMultiCalcul(TraduireCle("WinBouclCalcultermine"));
    if (const auto& rafraichir = CrochetsDuMultiCalcul().RafraichirAffichages)
        rafraichir();
    return bilan;
}

// ---- the criteria's table ----

bool BornesCriteresValides(const TContextePlacement& contexte)
{
    for (const TCritereMultiCalcul& c : CriteresMultiCalcul(contexte).Criteres)
        if (c.Maximum < c.Minimum)
            return false;
    return true;
}

TTotalMultiCalcul TotalMultiCalcul(const TContextePlacement& contexte)
{
    TTotalMultiCalcul total;
    double produit = 1;
    // Counts the values the walk visits: 2 to 10 by 3 gives 8 / 3 + 1 = 3, for 2, 5 and 8. A step
    // of 0 counts as one value. A double holds products far beyond the integer range.
    for (const TCritereMultiCalcul& c : CriteresMultiCalcul(contexte).Criteres)
        produit *= c.Pas != 0 ? double((int64_t(c.Maximum) - c.Minimum) / c.Pas + 1) : 1.0;
    total.Produit = produit;
    if (produit < 0)
        total.Texte = "????";
    else if (produit >= 4294967295.0)
        total.Texte = ">>>>";
    else
        total.Texte = std::to_string(uint64_t(produit));
    // The bounds are tested as well because the product alone can mislead: two inverted ranges,
    // each giving -2, multiply to 4.
    total.Valide = produit >= 0 && produit <= 500 && !contexte.Calcul.MultiCalcul && BornesCriteresValides(contexte);
    return total;
}

bool SaisirCritereMultiCalcul(TContextePlacement& contexte, int32_t critere, int32_t colonne, std::string_view texte)
{
    if (critere < 1 || critere > NombreCriteresMultiCalcul || colonne < 0 || colonne > 2)
        return false;
    while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t'))
        texte.remove_suffix(1);
    int32_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // The whole text must be consumed: "12a" is refused, as are a leading space, a plus sign and a
    // number beyond 32 bits. Trailing blanks were removed above.
    const bool entier = erreur == std::errc{} && fin == texte.data() + texte.size() && !texte.empty();
    TCriteresMultiCalcul& table = CriteresMultiCalcul(contexte);
    TCritereMultiCalcul& c = table.Criteres[size_t(critere - 1)];
    bool pris = false;
    if (entier && colonne == 0) {
        c.Minimum = valeur;
        // Keeps the range from being inverted: a start of 8 typed over 2 to 5 gives 8 to 8. The
        // end column does the same in the other direction.
        c.Maximum = std::max(c.Maximum, valeur);
        pris = true;
    } else if (entier && colonne == 1) {
        c.Maximum = valeur;
        c.Minimum = std::min(c.Minimum, valeur);
        pris = true;
    } else if (entier && colonne == 2) {
        if (valeur > 0) {
            c.Pas = valeur;
            pris = true;
        } else {
            InformerMultiCalcul(TraduireCle("FicmcalcPasStrictementPositif"));
        }
    }
    if (pris) {
        table.ParametresModifies = true;
        EcrireCopieBornesCriteres(contexte);
    }
    // A bound entered among the window's changes: the odd-courses weight then stays as the user set the
    // table.
    if (colonne != 2 && table.ParametresModifies) {
        table.CriteresChanges = true;
        contexte.CritereCoursImpairManuel = true;
    }
    return pris;
}

void EcrireCopieBornesCriteres(const TContextePlacement& contexte)
{
    // The copy fills the reserve exactly, 27 values of 4 bytes; a change of either size stops the
    // build instead of overrunning the block.
    static_assert(sizeof(TPlagesCriteres) == TailleReservePlacement);
    uint8_t* copie = InfosBase().ReservePlacement.data();
    const TPlagesCriteres plages = PlagesCourantes(contexte);
    // The conversion to unsigned keeps the bits of negative values, so -1 is stored as FFFFFFFF
    // and can be read back as signed.
    for (size_t i = 0; i < plages.size(); ++i)
        octets::PutU32(copie + 4 * i, uint32_t(plages[i]));
}

void AppliquerCriteresResultat(const TValeursResultat& v)
{
    auto& poids = InfosBase().CriteresPlacement;
    const auto avant = poids;
    const auto critere = [&](int32_t k) { return v[IndexPremierCritere + size_t(k - 1)]; };
    poids[0] = PoidsCriteresParDefaut[0];
    poids[1] = critere(1);
    // Criteria 2, 3, 4, 8 and 9 are held with the opposite sign to their weights: a value of 3
    // gives a weight of -3.
    poids[2] = -critere(2);
    poids[3] = -critere(3);
    poids[4] = -critere(4);
    poids[5] = critere(5);
    poids[6] = critere(6);
    poids[7] = critere(7);
    poids[8] = -critere(8);
    poids[9] = -critere(9);
    // Compared with the copy taken on entry, so applying the weights already in force leaves the
    // base unmarked.
    if (poids != avant)
        MarquerBaseModifiee();
}
