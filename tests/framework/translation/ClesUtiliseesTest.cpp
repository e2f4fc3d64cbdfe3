#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "framework/base/ChaineUnicode.h"
#include "framework/translation/LectureSources.h"
#include "framework/base/TableTraductions.h"

namespace fs = std::filesystem;

namespace {

// What a key argument names: literals given whole or as the head of a family (followed by "+"), and
// the tables it indexes ("Cles[i]").
struct PartiesDeCle {
    std::vector<std::pair<std::string, bool>> Litteraux; // text, head of a family
    std::vector<std::string> Tables;
};

PartiesDeCle AnalyserArgument(const std::string& a)
{
    PartiesDeCle r;
    // A literal after a "+" is the tail of a key made elsewhere, and one compared is not a key at all:
    // nothing to check of them.
    bool queue = false;
    auto apresPlus = [&](size_t i) {
        while (i > 0 && (std::isspace(static_cast<unsigned char>(a[i - 1])) || a[i - 1] == '('))
            --i;
        return queue || (i > 1 && (a.compare(i - 2, 2, "==") == 0 || a.compare(i - 2, 2, "!=") == 0));
    };
    auto suiviDePlus = [&](size_t i) {
        while (i < a.size() && (std::isspace(static_cast<unsigned char>(a[i])) || a[i] == ')'))
            ++i;
        return i < a.size() && a[i] == '+';
    };
    for (size_t i = 0; i < a.size();) {
        const char c = a[i];
        if (c == '"') {
            const size_t f = FinLitteral(a, i);
            const size_t g = SansBlancsApres(a, f);
            const bool compare = a.compare(g, 2, "==") == 0 || a.compare(g, 2, "!=") == 0;
            if (!apresPlus(i) && !compare)
                r.Litteraux.emplace_back(a.substr(i + 1, f - i - 2), suiviDePlus(f));
            i = f;
        } else if (c == '+') {
            queue = true;
            ++i;
        } else if (DebutLitteral(a, i)) {
            i = FinLitteral(a, i);
        } else if (Identifiant(c) && !std::isdigit(static_cast<unsigned char>(c))) {
            size_t f = i;
            while (f < a.size() && Identifiant(a[f]))
                ++f;
            const std::string nom = a.substr(i, f - i);
            const bool membre = (i > 0 && a[i - 1] == '.') || (i > 1 && a.compare(i - 2, 2, "->") == 0) ||
                                (i > 1 && a.compare(i - 2, 2, "::") == 0);
            const size_t n = SansBlancsApres(a, f);
            if (n < a.size() && a[n] == '(' && nom != "string") {
                // Another call: its own arguments are not this key.
                i = Fermante(a, n) + 1;
                continue;
            }
            if (!membre && !apresPlus(i) && n < a.size() && a[n] == '[') {
                // A table of records ("Colonnes[i].Titre") holds more than keys: only a table of keys is read.
                const size_t apres = SansBlancsApres(a, Fermante(a, n) + 1);
                if (apres >= a.size() || (a[apres] != '.' && a.compare(apres, 2, "->") != 0))
                    r.Tables.push_back(nom);
            }
            i = f;
        } else
            ++i;
    }
    return r;
}

// Whether a key argument is the parameter itself ("cle", "cle.c_str()", "std::string(cle)"), or the head
// of a family made from it ("cle + suffixe").
bool ArgumentEstLeParametre(const std::string& arg, const std::string& parametre, bool& tete)
{
    std::string a;
    for (char c : arg)
        if (!std::isspace(static_cast<unsigned char>(c)))
            a += c;
    for (const char* enveloppe : {"std::string(", "std::string_view("})
        if (a.rfind(enveloppe, 0) == 0 && a.size() > std::strlen(enveloppe) &&
            a.compare(std::strlen(enveloppe), parametre.size() + 1, parametre + ")") == 0)
            a = parametre + a.substr(std::strlen(enveloppe) + parametre.size() + 1);
    if (a.compare(0, parametre.size(), parametre) != 0)
        return false;
    std::string reste = a.substr(parametre.size());
    if (reste.rfind(".c_str()", 0) == 0 || reste.rfind(".data()", 0) == 0)
        reste = reste.substr(reste.find(')') + 1);
    tete = !reste.empty() && reste[0] == '+';
    return reste.empty() || tete;
}

using Source = SourceDuProgramme;

// A routine whose argument at Position names a key (whole, or the head of a family).
struct PositionDeCle {
    size_t Position;
    bool Famille;
    bool operator<(const PositionDeCle& o) const
    {
        return std::tie(Position, Famille) < std::tie(o.Position, o.Famille);
    }
};
using Traducteurs = std::map<std::string, std::set<PositionDeCle>, std::less<>>;

const std::set<std::string>& MotsDeControle()
{
    static const std::set<std::string> mots{"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof",
                                            "decltype", "static_assert", "defined"};
    return mots;
}

// Walks every call of a translating routine in a source: f(call's name, its parenthesis, its key
// argument, whether that argument is a family head).
template <class F>
void ParcourirAppels(const std::string& s, const Traducteurs& traducteurs, F&& f)
{
    ParcourirNomsAppeles(s, [&](std::string_view nom, size_t p) {
        const auto t = traducteurs.find(nom);
        if (t == traducteurs.end())
            return;
        const std::vector<std::string> args = Arguments(s, p);
        for (const PositionDeCle& pos : t->second)
            if (pos.Position < args.size())
                f(t->first, p, args[pos.Position], pos.Famille);
    });
}

// The translating routines seen from each source: the entry points, the routines of that source that
// hand one of their parameters to a translating routine, and those of other sources that a header
// declares (a routine of the same name local to another source means something else there).
class RoutinesDeTraduction {
public:
    explicit RoutinesDeTraduction(const std::vector<Source>& sources) : FSources(sources)
    {
        for (const char* f : {"TraduireCle", "TraduireCleDansPageDeCode", "TraduireCleEnHtml", "TraduireCleFormat"})
            FEntrees[f].insert({0, false});
        for (size_t n = 0; n < sources.size(); ++n)
            LireDefinitions(n);
        for (bool change = true; change;) {
            change = false;
            // The routines seen from each source, worked out once a round.
            std::map<size_t, Traducteurs> vues;
            for (const Definition& d : FDefinitions) {
                auto v = vues.find(d.Source);
                if (v == vues.end())
                    v = vues.emplace(d.Source, VuesDe(d.Source)).first;
                ParcourirAppels(d.Corps, v->second, [&](const std::string&, size_t, const std::string& arg, bool famille) {
                    for (size_t n = 0; n < d.Parametres.size(); ++n) {
                        bool tete = false;
                        if (d.Parametres[n].empty() || !ArgumentEstLeParametre(arg, d.Parametres[n], tete))
                            continue;
                        if (FLocales[d.Source][d.Nom].insert({n, famille || tete}).second)
                            change = true;
                        if (FDeclarees.count(d.Nom))
                            FPubliques[d.Nom].insert({n, famille || tete});
                    }
                });
            }
        }
    }

    Traducteurs VuesDe(size_t source) const
    {
        Traducteurs r = FEntrees;
        const auto& definis = FDefinisPar[source];
        for (const auto& [nom, positions] : FPubliques)
            if (!definis.count(nom))
                r[nom].insert(positions.begin(), positions.end());
        if (const auto l = FLocales.find(source); l != FLocales.end())
            for (const auto& [nom, positions] : l->second)
                r[nom].insert(positions.begin(), positions.end());
        return r;
    }

private:
    struct Definition {
        size_t Source;
        std::string Nom;
        std::vector<std::string> Parametres;
        std::string Corps;
    };

    void LireDefinitions(size_t n)
    {
        const std::string& s = FSources[n].Texte;
        const bool entete = FSources[n].Chemin.extension() == ".h";
        FDefinisPar.resize(FSources.size());
        ParcourirNomsAppeles(s, [&](std::string_view vu, size_t p) {
            const std::string nom(vu);
            if (MotsDeControle().count(nom))
                return;
            if (entete)
                FDeclarees.insert(nom);
            size_t k = SansBlancsApres(s, std::min(Fermante(s, p) + 1, s.size()));
            for (const char* mot : {"const", "noexcept", "override"})
                if (k < s.size() && s.compare(k, std::strlen(mot), mot) == 0)
                    k = SansBlancsApres(s, k + std::strlen(mot));
            if (k >= s.size() || s[k] != '{')
                return;
            Definition d{n, nom, {}, s.substr(k, Fermante(s, k) - k)};
            for (std::string param : Arguments(s, p)) {
                param = param.substr(0, param.find('='));
                const size_t f = param.find_last_not_of(" \t\r\n");
                size_t debut = f;
                while (debut != std::string::npos && debut > 0 && Identifiant(param[debut - 1]))
                    --debut;
                // Only a text parameter can carry a key.
                const bool texte = param.find("char") != std::string::npos || param.find("string") != std::string::npos;
                d.Parametres.push_back(f == std::string::npos || !texte ? "" : param.substr(debut, f + 1 - debut));
            }
            FDefinisPar[n].insert(nom);
            FDefinitions.push_back(std::move(d));
        });
    }

    const std::vector<Source>& FSources;
    Traducteurs FEntrees;
    std::vector<Definition> FDefinitions;
    std::vector<std::set<std::string>> FDefinisPar;
    std::set<std::string> FDeclarees;
    Traducteurs FPubliques;
    std::map<size_t, Traducteurs> FLocales;
};

// The literals of the initialiser of the table NOM in a source ("Cles[] = {...}", "Cles{...}").
std::vector<std::string> LitterauxDeTable(const std::string& s, const std::string& nom)
{
    std::vector<std::string> r;
    for (size_t i = s.find(nom); i != std::string::npos; i = s.find(nom, i + 1)) {
        if ((i > 0 && Identifiant(s[i - 1])) || Identifiant(s[i + nom.size()]))
            continue;
        size_t k = SansBlancsApres(s, i + nom.size());
        if (k < s.size() && s[k] == '[')
            k = SansBlancsApres(s, Fermante(s, k) + 1);
        if (k < s.size() && s[k] == '=')
            k = SansBlancsApres(s, k + 1);
        if (k >= s.size() || s[k] != '{')
            continue;
        const size_t f = Fermante(s, k);
        for (size_t j = k; j < f; ++j)
            if (s[j] == '"') {
                const size_t e = FinLitteral(s, j);
                r.push_back(s.substr(j + 1, e - j - 2));
                j = e - 1;
            }
    }
    return r;
}

// A literal shaped like a key (a text with blanks or directives is a message, not a key).
bool FormeDeCle(const std::string& l)
{
    if (l.size() < 2 || !std::isalpha(static_cast<unsigned char>(l[0])))
        return false;
    return std::none_of(l.begin(), l.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || std::strchr("%\\\"'<>=,;:()[]{}!?", c) != nullptr;
    });
}

struct Module {
    TTableTraductions Table;
    std::vector<std::string> Cles; // Windows-1252, sorted
};

Module LireModuleLivre(std::vector<std::string>& problemes)
{
    Module m;
    const TJournal journal = [&](const std::string& l) { problemes.push_back(l); };
    std::map<std::string, std::string> fichierDeCle;
    for (const auto& e : fs::directory_iterator(RacineDuDepot() / "data" / "lang" / "fr")) {
        if (e.path().extension() != ".xml")
            continue;
        const std::string nom = e.path().filename().string();
        TTableTraductions fichier;
        LireChaines(LireSource(e.path()), nom, fichier, journal);
        LireChaines(LireSource(e.path()), nom, m.Table, {});
        // Each key lives in one file with one text: a second text would be hidden by whichever is read first.
        const std::string texte = LireSource(e.path());
        for (size_t p = texte.find("cle=\""); p != std::string::npos; p = texte.find("cle=\"", p + 1)) {
            const size_t f = texte.find('"', p + 5);
            const std::string cle = texte.substr(p + 5, f - p - 5);
            const auto [it, nouveau] = fichierDeCle.emplace(cle, nom);
            if (!nouveau)
                problemes.push_back("clé \"" + cle + "\" dans " + it->second + " et dans " + nom);
        }
    }
    for (const auto& [cle, fichier] : fichierDeCle)
        m.Cles.push_back(Utf8VersWindows1252(cle));
    std::sort(m.Cles.begin(), m.Cles.end());
    return m;
}

} // namespace

// Every key of the shipped module is given once, in one file; the texts read without a report.
TEST(ClesUtilisees, ChaqueCleUneSeuleFois)
{
    std::vector<std::string> problemes;
    LireModuleLivre(problemes);
    for (const std::string& p : problemes)
        ADD_FAILURE() << p;
}

// Every key the code asks for by a literal has a French text in the shipped module: given straight to
// the translation entry points, to a routine of ours that hands it on, through a table of keys, or as
// the head of a family of keys made by adding a suffix.
TEST(ClesUtilisees, ToutesOntUnTexteFrancais)
{
    std::vector<std::string> problemes;
    Module module = LireModuleLivre(problemes);

    const std::vector<Source> sources = SourcesDuProgramme();
    const RoutinesDeTraduction routines(sources);

    std::set<std::string> vues;
    size_t cles = 0;
    for (size_t n = 0; n < sources.size(); ++n) {
        const Source& src = sources[n];
        const Traducteurs traducteurs = routines.VuesDe(n);
        if (src.Chemin == fs::path("src/printing/DefinitionsImpression.cpp"))
            // The print refusals go through a routine of their own: the walk must see past it.
            EXPECT_TRUE(traducteurs.count("Informer")) << "les routines qui traduisent une clé reçue ne sont pas vues";
        auto verifier = [&](const std::string& litteral, bool famille) {
            if (!FormeDeCle(litteral))
                return;
            ++cles;
            const std::string cle = Utf8VersWindows1252(litteral);
            bool present;
            if (famille) {
                const auto it = std::lower_bound(module.Cles.begin(), module.Cles.end(), cle);
                present = it != module.Cles.end() && it->compare(0, cle.size(), cle) == 0;
            } else {
                // The table holds its keys in Windows-1252, as the translation entry points ask for them.
                const TTraduction* t = module.Table.ChercherParCle(cle);
                present = t != nullptr && !t->ChaineUnicode->LireUTF8().empty();
            }
            if (!present && vues.insert(litteral).second)
                ADD_FAILURE() << (famille ? "famille de clés \"" : "clé \"") << litteral << "\" sans texte, utilisée dans "
                              << src.Chemin.string();
        };
        ParcourirAppels(src.Texte, traducteurs, [&](const std::string&, size_t, const std::string& arg, bool famille) {
            const PartiesDeCle parties = AnalyserArgument(arg);
            for (const auto& [l, tete] : parties.Litteraux)
                verifier(l, famille || tete);
            for (const std::string& table : parties.Tables)
                for (const std::string& l : LitterauxDeTable(src.Texte, table))
                    verifier(l, famille);
        });
    }
    EXPECT_GT(cles, 3000u);
}
