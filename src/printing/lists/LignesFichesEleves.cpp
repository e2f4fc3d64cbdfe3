/*
 * Turns student records into the flat list of rows of the identity sheets. LignesFichesEleves
 * calls LignesFicheEleve once per student, moves the rows into one list and pads it to a page
 * boundary before the next student. Within a sheet, rows are appended strictly top to bottom
 * through TConstructeur, so the order of the calls is the printed order. The number of rows varies
 * with the address lines, the options, the boarding details and the repeated-year mention, which
 * is why padding is worked out afterwards.
 */
#include "printing/lists/LignesFichesEleves.h"

#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QString>

#include <algorithm>

namespace lignes_fiches_eleves {

namespace G = GenreLigneFicheEleve;
using L = TLigneFicheEleve;

// Appends rows to a list owned by the caller. It keeps a reference, so the list must outlive it,
// and code may also reach the newest row directly through lignes.back().
struct TConstructeur {
    std::vector<L>& lignes;

    // The returned reference points into the vector and may dangle once another row is added. Fill
    // the row before the next call.
    L& Ajouter(const std::string& genre)
    {
        lignes.emplace_back();
        lignes.back().Genre = genre;
        return lignes.back();
    }
    void Blanches(int n)
    {
        for (int i = 0; i < n; ++i)
            Ajouter(G::Blanche);
    }
    // A gap inside a block is a label row without texts, whereas Blanches adds rows of the empty
    // kind; a drawer that goes by the kind can tell them apart.
    void Espace() { Ajouter(G::Intitule); }
    void Titre(const std::string& cle) { Ajouter(G::Titre).Titre = TraduireCle(cle); }
    // A label line of two columns: the right one only with a second guardian.
    void IntituleBis(const std::string& gauche, const std::string& droite)
    {
        L& l = Ajouter(G::IntituleBis);
        l.Texte3 = gauche;
        l.Texte6 = droite;
    }
    // The two texts go to columns 3 and 6, the same as in IntituleBis, so values line up under
    // their labels. The kind can be replaced for rows that need another drawing, as the mobile
    // phone row does.
    void Scolarite(const std::string& gauche, const std::string& droite, const std::string& genre = G::Scolarite)
    {
        L& l = Ajouter(genre);
        l.Texte3 = gauche;
        l.Texte6 = droite;
    }
};

// The first `n` characters, never a character cut in two.
std::string Couper(const std::string& texte, size_t n)
{
    // The length is counted on the QString, in UTF-16 units, not on the UTF-8 bytes: a precomposed
    // accented letter counts for one although it takes two bytes. Cutting the std::string itself
    // could leave an incomplete sequence.
    const QString q = QString::fromStdString(texte);
    return q.size() <= qsizetype(n) ? texte : q.left(qsizetype(n)).toStdString();
}

std::vector<std::string> LignesAdresse(const TResponsableFicheEleve& r)
{
    // Empty address fields are dropped so that the remaining ones close up without a hole: fields
    // 1 and 3 filled give two consecutive rows.
    std::vector<std::string> lignes;
    for (const std::string& a : r.Adresse)
        if (!a.empty())
            lignes.push_back(a);
    return lignes;
}

} // namespace lignes_fiches_eleves
namespace lfe = lignes_fiches_eleves;

std::string TexteNaissanceFicheEleve(double naissance, double maintenant)
{
    // The comparison is strict and dates count in days: a difference of exactly 6575 is still a
    // minor, 6576 is an adult. An unset birth date also takes the minor label, after an empty date
    // and the two blanks.
    const bool majeur = naissance > 0 && maintenant - naissance > JoursMajoriteFicheEleve;
    return (naissance > 0 ? DateToStr(naissance) : std::string()) + "  " +
           TraduireCle(majeur ? "FicImpInfosEleveIdentMajeur" : "FicImpInfosEleveIdentMineur");
}

std::vector<TLigneFicheEleve> LignesFicheEleve(const TFicheEleveImprimee& e, double maintenant)
{
    namespace G = GenreLigneFicheEleve;
    std::vector<TLigneFicheEleve> lignes;
    lfe::TConstructeur c{lignes};
    const auto t = [](const char* cle) { return TraduireCle(cle); };

    c.Blanches(2);
    c.Ajouter(G::TitrePage).Titre = e.Prenom + " " + e.Nom;
    c.Blanches(3);

    // Identity.
    c.Titre("FicImpInfosEleveIdentIdentite");
    c.Blanches(1);
    {
        auto& l = c.Ajouter(G::Intitule);
        l.Texte3 = t("FicImpInfosEleveIdentNom");
        l.Texte5 = t("FicImpInfosEleveIdentPrenom");
        l.Texte7 = t("FicImpInfosEleveIdentNoNational");
    }
    {
        auto& l = c.Ajouter(G::IdentNom);
        l.Texte3 = e.Nom;
        l.Texte5 = e.Prenom;
        l.Texte7 = e.NumeroNational;
    }
    c.Espace();
    {
        auto& l = c.Ajouter(G::Intitule2);
        l.Texte3 = t("FicImpInfosEleveIdentDateNaissance");
        l.Texte4 = t("FicImpInfosEleveIdentSexe");
        l.Texte5 = t("FicImpInfosEleveIdentLieuNaissance");
        l.Texte7 = t("FicImpInfosEleveIdentNationalite");
    }
    {
        auto& l = c.Ajouter(G::IdentNaissance);
        l.Texte3 = TexteNaissanceFicheEleve(e.Naissance, maintenant);
        l.Texte4 = t(e.Feminin ? "FicImpInfosEleveIdentFeminin" : "FicImpInfosEleveIdentMasculin");
        l.Texte5 = e.LieuNaissance;
        l.Texte7 = e.Nationalite;
    }
    c.Espace();
    {
        auto& l = c.Ajouter(G::Intitule3);
        l.Texte3 = t("FicImpInfosEleveIdentEmail");
        l.Texte7 = t("FicImpInfosEleveIdentTelPortable");
    }
    {
        auto& l = c.Ajouter(G::IdentEMailEtTel);
        l.Texte3 = e.Email;
        l.Texte7 = e.Telephone;
        l.SMS1 = e.AvecSMS;
    }
    c.Ajouter(G::DerniereLigneBloc);
    c.Blanches(3);

    // Schooling.
    c.Titre("FicImpInfosEleveIdentScolarite");
    c.Blanches(1);
    // A student who does not repeat the year gets no row here, so the rest of the sheet moves up
    // by one.
    if (e.Redoublant)
        c.Scolarite(t("FicImpInfosEleveIdentRedoublant"), {});
    c.Espace();
    c.IntituleBis(t("FicImpInfosEleveIdentClasse"), t("FicImpInfosEleveIdentFormation"));
    c.Scolarite(e.Classe, e.Formation);
    c.Espace();
    c.IntituleBis(t("FicImpInfosEleveIdentParties"), t("FicImpInfosEleveIdentOptions"));
    // Class parts and options share rows side by side, so the longer list sets the count: two
    // parts and three options give three rows, the last with an empty left column. With both lists
    // empty the labels stand alone.
    const size_t rangs = std::max(e.Parties.size(), e.Options.size());
    for (size_t i = 0; i < rangs; ++i) {
        // The cut applies to the joined text, so a long code shortens the label: a code of 4
        // characters and the separator of 3 leave 32 of the 39 for the label.
        const std::string option = i < e.Options.size()
                                       ? lfe::Couper(e.Options[i].first + " - " + e.Options[i].second,
                                                     LongueurOptionFicheEleve)
                                       : std::string();
        c.Scolarite(i < e.Parties.size() ? e.Parties[i] : std::string(), option);
    }
    // Without boarding details the whole group goes, gaps and labels included, which makes the
    // sheet six rows shorter.
    if (e.AvecRegimes) {
        c.Espace();
        c.IntituleBis(t("FicAffInfosEleveIdentRegime") + " :", {});
        c.Ajouter(G::Regime).Texte3 = e.Regime;
        c.Espace();
        c.IntituleBis(t("FicAffInfosEleveIdentRegimeSortie") + " :", {});
        c.Ajouter(G::Regime).Texte3 = e.RegimeSortie;
    }
    c.Ajouter(G::DerniereLigneBloc);
    c.Blanches(1);

    // Guardians: the second's column stays empty, labels included, when there is none.
    const TResponsableFicheEleve vide;
    // Both references bind to the student's data or to the empty guardian declared above, without
    // a copy. That empty object must therefore live as long as r1 and r2 are used.
    const TResponsableFicheEleve& r1 = e.Responsables[0] ? *e.Responsables[0] : vide;
    const TResponsableFicheEleve& r2 = e.Responsables[1] ? *e.Responsables[1] : vide;
    // Presence decides, not content: a second guardian whose fields are all empty still gets the
    // labels of the right column.
    const bool deux = e.Responsables[1].has_value();
    const auto intitule = [&](const std::string& texte) { c.IntituleBis(texte, deux ? texte : std::string()); };
    const auto valeur = [&](const std::string& a, const std::string& b) { c.Scolarite(a, deux ? b : std::string()); };
    // The joining space disappears only when both parts are empty, which leaves a really empty
    // cell. The city helper below works the same way.
    const auto nomPrenoms = [](const TResponsableFicheEleve& r) {
        return r.Nom.empty() && r.Prenoms.empty() ? std::string() : r.Nom + " " + r.Prenoms;
    };
    const auto ville = [](const TResponsableFicheEleve& r) {
        return r.CodePostal.empty() && r.Ville.empty() ? std::string() : r.CodePostal + " " + r.Ville;
    };
    c.Titre("FicImpInfosEleveIdentResponsables");
    c.Blanches(1);
    intitule(t("FicAffInfosEleveRespCivilite"));
    valeur(r1.Civilite, r2.Civilite);
    c.Espace();
    intitule(t("FicImpInfosEleveIdentNomPrenom"));
    valeur(nomPrenoms(r1), nomPrenoms(r2));
    c.Espace();
    intitule(t("FicImpInfosEleveIdentAdresse"));
    // The two addresses are compacted separately and then paired by rank; the shorter one is
    // filled with empty texts. If neither has a line, the postal code and city row directly
    // follows the label.
    const std::vector<std::string> a1 = lfe::LignesAdresse(r1), a2 = lfe::LignesAdresse(r2);
    for (size_t i = 0; i < std::max(a1.size(), a2.size()); ++i)
        valeur(i < a1.size() ? a1[i] : std::string(), i < a2.size() ? a2[i] : std::string());
    valeur(ville(r1), ville(r2));
    c.Espace();
    intitule(t("FicImpInfosEleveIdentEmail"));
    valeur(r1.EMail, r2.EMail);
    c.Espace();
    intitule(t("FicAffInfosEleveRespTel") + " :");
    valeur(r1.Telephone, r2.Telephone);
    c.Espace();
    intitule(t("FicImpInfosEleveIdentTelPortable"));
    c.Scolarite(r1.TelephonePortable, deux ? r2.TelephonePortable : std::string(), G::ScolaritePortable);
    // The SMS marks go on the phone row just appended, so these two lines must stay before the
    // next gap is added.
    lignes.back().SMS1 = e.Responsables[0] && r1.AvecSMS;
    lignes.back().SMS2 = deux && r2.AvecSMS;
    c.Espace();
    intitule(t("FicAffInfosEleveRespAutreTelephone") + " :");
    valeur(r1.AutreTelephone, r2.AutreTelephone);
    c.Ajouter(G::DerniereLigneBloc);
    c.Blanches(1);
    return lignes;
}

std::vector<TLigneFicheEleve> LignesFichesEleves(uint32_t N, const std::vector<TFicheEleveImprimee>& fiches,
                                                 double maintenant)
{
    std::vector<TLigneFicheEleve> lignes;
    // The padding below divides by N, so zero has to leave here.
    if (N == 0)
        return lignes;
    for (const TFicheEleveImprimee& fiche : fiches) {
        // The rows come from a temporary list that is dropped after the loop, so their texts can
        // be moved instead of copied.
        for (TLigneFicheEleve& l : LignesFicheEleve(fiche, maintenant))
            lignes.push_back(std::move(l));
        // Fills up to the next multiple of N: with N = 50, a sheet of 60 rows ends at 100, and one
        // of exactly 50 gets no blank row. Since each sheet starts on a multiple of N, the size of
        // the whole list can be used.
        while (lignes.size() % N != 0)
            lignes.emplace_back();
    }
    return lignes;
}
