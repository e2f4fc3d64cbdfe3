/*
 * Deletes the current teacher or the teachers selected in the list, after checking that nothing
 * still refers to them. The reference kinds are turned into bits for one question to the teacher
 * module, and the answer is turned back into kinds, then into texts. ListeComposee fits those
 * texts into a pattern chosen by their number, and Format fills in the name or the counts
 * afterwards. The single deletion either refuses or asks; the multiple one filters its list, joins
 * refusal and question in one box, deletes, and reports the teachers that remain.
 */
#include "lists/SuppressionProfesseurs.h"

#include "lists/LignesListe.h"
#include "lists/WinAffProfesseur.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Professeurs.h"

#include <algorithm>
#include <set>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace suppression_professeurs {

// The teacher module's bit of each reference kind asked.
uint32_t BitDuGenreReference(uint8_t genre)
{
    // Returns the number of a bit, not a mask; callers shift by it. Any kind other than 0, 10 and
    // 11 shares the Rencontres bit, so a new kind with a bit of its own needs a case here.
    switch (genre) {
    case 0: return BitUtilisationProfesseur::SansNom;
    case 10: return BitUtilisationProfesseur::CoursStatut0;
    case 11: return BitUtilisationProfesseur::CoursStatut1;
    default: return BitUtilisationProfesseur::Rencontres;
    }
}

std::array<std::string, 3> Modeles(const char* un, const char* deux, const char* trois)
{
    return {TraduireCle(un), TraduireCle(deux), TraduireCle(trois)};
}

std::array<std::string, 3> ModelesUnProfesseur()
{
    return Modeles("WinAffProfesseurSuppressionImpossibleUnProfesseurUnReferencement_S",
                   "WinAffProfesseurSuppressionImpossibleUnProfesseurDeuxReferencements_S",
                   "WinAffProfesseurSuppressionImpossibleUnProfesseurTroisReferencements_S");
}

// The set gives the kinds in ascending order and once each, so several teachers refused for the
// same reason yield one text.
std::vector<std::string> TextesDesGenres(const std::set<uint8_t>& genres)
{
    std::vector<std::string> textes;
    for (uint8_t g : genres)
        textes.push_back(TexteReferenceProfesseur(g));
    return textes;
}

// Replaces the first occurrence only, and returns the text unchanged when there is none.
std::string Remplacer(std::string texte, const std::string& quoi, const std::string& par)
{
    const size_t i = texte.find(quoi);
    if (i != std::string::npos)
        texte.replace(i, quoi.size(), par);
    return texte;
}

// Reads the current record of the teacher table, so the caller must have positioned it on the
// right teacher.
std::string NomComplet() { return NomCompletProfesseurCourant(2); }

int32_t Demander(const std::string& texte, const std::string& titre, int32_t boutons, int32_t genre = 0)
{
    return AfficherMessage(true, texte, titre, true, 0, boutons, genre);
}

void ActualiserAffichagesProfesseurs() { ActualiserAffichagesListes(1); }

} // namespace suppression_professeurs

using namespace suppression_professeurs;

CrochetsSuppressionProfesseurs& CrochetsDeLaSuppressionProfesseurs()
{
    static CrochetsSuppressionProfesseurs crochets;
    return crochets;
}

// Asks about all the kinds at once and returns those found in the order of
// ReferencesSuppressionProfesseur. An empty result means that the current teacher can be deleted.
std::vector<uint8_t> ReferencesProfesseurCourant()
{
    TUtilisationsProfesseur demandees, trouvees;
    for (uint8_t g : ReferencesSuppressionProfesseur)
        demandees.Bits |= 1u << BitDuGenreReference(g);
    UtilisationsProfesseurCourant(demandees, trouvees);
    std::vector<uint8_t> genres;
    for (uint8_t g : ReferencesSuppressionProfesseur)
        if ((trouvees.Bits & (1u << BitDuGenreReference(g))) != 0)
            genres.push_back(g);
    return genres;
}

std::string TexteReferenceProfesseur(uint8_t genre)
{
    switch (genre) {
    case 10: return TraduireCle("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours");
    case 11: return TraduireCle("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeConseilDeClasse");
    case 20: return TraduireCle("WinAffProfesseurRefProfesseurParServiceRepartition");
    case 22: return TraduireCle("WinAffProfesseurRefProfesseurParRencontre");
    default: return {};
    }
}

// The keys are built as root, number word, suffix: a root "X" with "_S" gives "XUnReferencement_S"
// and its two siblings. The position in the array is the number of items less one, as
// ListeComposee expects.
std::array<std::string, 3> ModelesReferencements(const std::string& racine, const char* suffixe)
{
    return {TraduireCle(racine + "UnReferencement" + suffixe), TraduireCle(racine + "DeuxReferencements" + suffixe),
            TraduireCle(racine + "TroisReferencements" + suffixe)};
}

// Picks the pattern for one, two or three items and stretches the last one when there are more.
// With five items, "{1}, {2} and {3}" becomes "{1}, {2}, {3}, {4} and {5}". An empty list gives an
// empty text.
std::string ListeComposee(const std::array<std::string, 3>& modeles, const std::vector<std::string>& elements)
{
    if (elements.empty())
        return {};
    const size_t n = elements.size();
    std::string texte = modeles[std::min<size_t>(n, 3) - 1];
    if (n > 3) {
        // The middle separator of the three-item pattern goes between the extra items.
        const size_t a = texte.find("{1}"), b = texte.find("{2}");
        if (a != std::string::npos && b != std::string::npos && b > a) {
            // The placeholders are three characters long, so this takes exactly what stands
            // between {1} and {2}.
            const std::string separateur = texte.substr(a + 3, b - a - 3);
            std::string milieu = "{2}";
            for (size_t i = 3; i < n; ++i)
                milieu += separateur + "{" + std::to_string(i) + "}";
            texte.replace(b, 3, milieu);
            // Searched from the end, because the text just inserted also contains a {3}; the last
            // one is the pattern's own and must become the final item.
            const size_t c = texte.rfind("{3}");
            if (c != std::string::npos)
                texte.replace(c, 3, "{" + std::to_string(n) + "}");
        }
    }
    for (size_t i = 0; i < n; ++i)
        texte = Remplacer(texte, "{" + std::to_string(i + 1) + "}", elements[i]);
    return texte;
}

// Returns the result of the deletion, and false when there is no current teacher, when he is
// referenced or when the user does not answer yes. The references are looked for first, so the
// question is only asked when nothing was found against the deletion.
bool SupprimerProfesseurCourantConfirme()
{
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    if (p == nullptr || XiNumeroCourant(p) == 0)
        return false;
    const std::vector<uint8_t> genres = ReferencesProfesseurCourant();
    const std::string nom = NomComplet();
    if (genres.empty()) {
        const std::string question =
            TraduireCleFormat("WinAffProfesseurConfirmationSuppressionUnProfesseur_S", {nom});
        if (Demander(question, "", BoutonsMessage::Oui | BoutonsMessage::Non) != ResultatMessage::Oui)
            return false;
        return SupprimerProfesseurCourant(false);
    }
    // The list is composed before Format runs, which then puts the name into the finished
    // sentence.
    const std::string refus = Format(
        ListeComposee(ModelesUnProfesseur(), TextesDesGenres({genres.begin(), genres.end()})), {nom});
    Demander(refus, TraduireCle("WinAffProfesseurSuppressionImpossible"), BoutonsMessage::OK);
    return false;
}

void SupprimerProfesseursSelectionnes()
{
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    if (p == nullptr)
        return;
    TypeMultiEditionListeProfesseurs m;
    InitialiserListeCardinaux(m.Liste);
    // Without this hook the list stays empty: nothing is asked and nothing is deleted.
    if (const auto& s = CrochetsDeLaListeProfesseurs().Selection)
        s(2, m.Liste);
    // Filter, from the last to the first: gone teachers dropped, referenced ones refused.
    std::set<uint8_t> genres;
    uint32_t refuses = 0;
    std::string nomRefuse;
    {
        XiPositionGuard garde(p);
        // The callback answers true to refuse a teacher. It works on the current record, so the
        // filter has to read each teacher before calling it.
        refuses = FiltrerListeSuppression(p, m.Liste, [&](uint32_t) {
            const std::vector<uint8_t> trouves = ReferencesProfesseurCourant();
            if (trouves.empty())
                return false;
            // Each refusal overwrites the name, which is harmless because it is used only when
            // there was a single one.
            nomRefuse = NomComplet();
            genres.insert(trouves.begin(), trouves.end());
            return true;
        });
    }
    // Read after the filter, which has shortened the list. The total shown in a refusal is the
    // refused plus the remaining: 2 refused with 3 left reads as 2 out of 5, without the teachers
    // already gone.
    const uint32_t restants = m.Liste.Nombre;
    const std::vector<std::string> textes = TextesDesGenres(genres);
    if (refuses == 1)
        m.TexteRefus = Format(ListeComposee(ModelesUnProfesseur(), textes), {nomRefuse});
    else if (refuses >= 2 && restants > 0)
        m.TexteRefus =
            Format(ListeComposee(Modeles("WinAffProfesseurSuppressionImpossiblePlusieursProfesseursUnReferencement_DD",
                                         "WinAffProfesseurSuppressionImpossiblePlusieursProfesseursDeuxReferencements_DD",
                                         "WinAffProfesseurSuppressionImpossiblePlusieursProfesseursTroisReferencements_DD"),
                                 textes),
                   {int32_t(refuses), int32_t(refuses + restants)});
    else if (refuses >= 2)
        m.TexteRefus =
            ListeComposee(Modeles("WinAffProfesseurSuppressionImpossibleTousLesProfesseursUnReferencement",
                                  "WinAffProfesseurSuppressionImpossibleTousLesProfesseursDeuxReferencements",
                                  "WinAffProfesseurSuppressionImpossibleTousLesProfesseursTroisReferencements"),
                          textes);
    std::string texte = m.TexteRefus;
    // The refusal and the question share one box, so a break is needed between them; with nobody
    // left to delete there is no question to separate.
    if (restants > 0 && !texte.empty())
        texte += "\\crlf\\";
    if (restants == 0) {
        if (!texte.empty())
            Demander(texte, TraduireCle(m.CleTitreRefus), BoutonsMessage::OK);
    } else {
        if (restants == 1) {
            XiPositionGuard garde(p);
            // NomComplet reads the current record, so the one remaining teacher must be read
            // first; the guard is limited to this block.
            XiLireArticle(p, m.Liste.Elements[0]);
            texte += TraduireCleFormat(m.CleConfirmationUn, {NomComplet()});
        } else if (!m.TexteRefus.empty())
            texte += TraduireCleFormat(m.CleConfirmationAutres, {int32_t(restants)});
        else
            texte = TraduireCleFormat(m.CleConfirmationPlusieurs, {int32_t(restants)});
        m.Confirme = Demander(texte, "", BoutonsMessage::Oui | BoutonsMessage::Non) == ResultatMessage::Oui;
        if (m.Confirme) {
            // The list is used in both directions: it goes in with the teachers to delete and is
            // read afterwards as those that could not be. An empty list therefore means full
            // success.
            SupprimerProfesseursDuTableau(m.Liste);
            if (m.Liste.Nombre > 0) {
                // The teachers that remain are selected before the alert is shown.
                if (const auto& s = CrochetsDeLaSuppressionProfesseurs().SelectionnerProfesseurs)
                    s(m.Liste);
                std::string erreur;
                if (m.Liste.Nombre == 1) {
                    XiPositionGuard garde(p);
                    XiLireArticle(p, m.Liste.Elements[0]);
                    erreur = TraduireCleFormat(m.CleErreurUn, {NomComplet()});
                } else
                    erreur = TraduireCleFormat(m.CleErreurPlusieurs, {int32_t(m.Liste.Nombre)});
                Demander(erreur, "", BoutonsMessage::OK, GenreMessage::Alerte);
            }
        }
    }
    // Reached on every path once the list is initialised, as the only early return comes before
    // that. Keep it so when adding an exit, or the list is not released.
    LibererListeCardinaux(m.Liste);
    ActualiserAffichagesProfesseurs();
}
