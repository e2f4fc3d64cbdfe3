/*
 * Checks the text a tracer produces and the way objects describe themselves through it. Tracing an
 * object writes its class name as a header, then its properties one level deeper, then its
 * elements, and the text is both returned to the caller and kept in the tracer's content. Tracer
 * and object each have their own switch, and either one turned off silences the trace. Objects
 * join in by deriving from the traceable base or by answering the ITracable interface through a
 * delegate.
 */
#include "framework/base/Traces.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/base/Streams.h"
#include "support/DossierTemporaire.h"

namespace {

// A traceable with one property line and two elements.
class TObjetTrace : public TCustomTracable {
public:
    // The tracer passed in may be null, in which case the shared default one is used. The returned
    // line, end of line included, becomes part of the text of the whole object.
    std::string TracerProprietes(TCustomTraceur* traceur) override
    {
        return TraceurOuDefaut(traceur).EcrireValeur("Nom", "Durand");
    }
    std::string TracerElements(uint8_t detail, TCustomTraceur* traceur) override
    {
        std::string texte;
        // Children are traced with the same tracer, so its current level gives them their
        // indentation. A child that is switched off adds an empty string.
        for (auto& e : Elements)
            texte += e->Tracer(detail, traceur);
        return texte;
    }
    std::string ClassName() const override { return "TObjetTrace"; }
    std::vector<std::unique_ptr<TObjetTrace>> Elements;
};

// Tracing through a delegate.
class TObjetDelegue : public TObjetInterfacable, public TTracableParDelegue {
public:
    std::string TracerProprietes(TCustomTraceur* traceur) override
    {
        return TraceurOuDefaut(traceur).EcrireValeur("Valeur", "12");
    }
    std::string ClassName() const override { return "TObjetDelegue"; }

protected:
    // Answers ITracable with the delegate's interface and leaves every other identifier to the
    // base; without this branch, callers that hold just an object pointer would not find its
    // tracing.
    void* ObtenirInterface(const TGUID& iid) override
    {
        return iid == ITracable::IID ? InterfaceTracable() : TObjetInterfacable::ObtenirInterface(iid);
    }
};

// 14/12/2026 09:05:07
constexpr double DateFixe = 46370.0 + (9 * 3600 + 5 * 60 + 7) / 86400.0;

} // namespace

TEST(Traceur, LinePrefixesIndentationAndLineEnd)
{
    TCustomTraceur t;
    // A fixed clock makes the time prefix predictable. Dates are day counts with the time as a
    // fraction: 09:05:07 is 32707 seconds out of 86400.
    t.Horloge = [] { return DateFixe; };
    t.AvecCompteur = true;
    t.AvecHeure = true;
    EXPECT_EQ(t.EcrireLigne("Début"), "[     1 ] 14/12/26 09:05:07 | Début\r\n");
    // Indentation is level times width: level 2 with the initial width of 2 gives four spaces, and
    // the width of 3 set further down gives six. It comes after the prefixes, so the counter
    // column stays aligned.
    t.SetNiveau(2);
    t.AvecHeure = false;
    EXPECT_EQ(t.EcrireValeur("Nom", "X"), "[     2 ]     Nom = X\r\n");
    EXPECT_EQ(t.EcrireLigneFormatee("%s = %d", {"N", 3}), "[     3 ]     N = 3\r\n");
    t.AvecCompteur = false;
    t.Indentation = 3;
    EXPECT_EQ(t.EcrireLigne("a"), "      a\r\n");
    EXPECT_EQ(t.Contenu(),
              "[     1 ] 14/12/26 09:05:07 | Début\r\n[     2 ]     Nom = X\r\n[     3 ]     N = 3\r\n      a\r\n");
    // The last line was counted although its number was not shown, so the counter follows lines
    // written and not the display option.
    EXPECT_EQ(t.Compteur(), 4);
}

TEST(Traceur, InactiveTracerCountsNothingAndTwoDigitYear)
{
    TCustomTraceur t;
    t.Actif = false;
    // An inactive tracer returns an empty string and keeps its counter, so numbering has no gaps
    // once it is switched on again.
    EXPECT_EQ(t.EcrireLigne("x"), "");
    EXPECT_EQ(t.Compteur(), 0);
    t.Actif = true;
    t.AvecHeure = true;
    t.Horloge = [] { return 36525.75; }; // 31/12/1999 18:00:00
    EXPECT_EQ(t.EcrireLigne("z"), "31/12/99 18:00:00 | z\r\n");
    EXPECT_EQ(t.Compteur(), 1);
}

TEST(Traceur, EmptyTextAndNegativeLevel)
{
    TCustomTraceur t;
    // Empty text does not produce a blank line: nothing is stored or counted.
    EXPECT_EQ(t.EcrireLigne(""), "");
    EXPECT_EQ(t.Compteur(), 0);
    EXPECT_EQ(t.Contenu(), "");
    t.SetNiveau(-3);
    EXPECT_EQ(t.Niveau(), 0);
}

TEST(Traceur, SurLigneGetsEachLineAfterItIsWritten)
{
    TCustomTraceur t;
    std::vector<std::string> lignes;
    // The line is already at the end of the content when the callback runs, and it carries its CR
    // LF. Empty text does not trigger the callback, so two calls are recorded for three writes.
    t.SurLigne = [&](TCustomTraceur& tr, const std::string& ligne) {
        EXPECT_EQ(&tr, &t);
        EXPECT_EQ(tr.Contenu().substr(tr.Contenu().size() - ligne.size()), ligne);
        lignes.push_back(ligne);
    };
    t.EcrireLigne("un");
    t.EcrireLigne("");
    t.EcrireLigne("deux");
    EXPECT_EQ(lignes, (std::vector<std::string>{"un\r\n", "deux\r\n"}));
}

TEST(Traceur, ObjectBlockWithPropertiesThenElementsOneLevelDeeper)
{
    TObjetTrace racine;
    racine.Elements.push_back(std::make_unique<TObjetTrace>());
    racine.Elements.push_back(std::make_unique<TObjetTrace>());
    // The second child is silenced, so a single nested block is expected. Starting at level 1, the
    // root header has two spaces, its property and the child's header four, and the child's
    // property six.
    racine.Elements[1]->Actif = false;
    TTraceurTexte t;
    t.SetNiveau(1);
    std::string attendu = "  TObjetTrace\r\n    Nom = Durand\r\n    TObjetTrace\r\n      Nom = Durand\r\n";
    EXPECT_EQ(racine.Tracer(0, &t), attendu);
    EXPECT_EQ(t.Contenu(), attendu);
    // The level must be back at its starting value, or whatever is traced next would be shifted.
    EXPECT_EQ(t.Niveau(), 1);
}

TEST(Traceur, InactiveTracerOrObjectWritesNothing)
{
    TObjetTrace objet;
    TCustomTraceur t;
    t.Actif = false;
    t.SetNiveau(2);
    EXPECT_EQ(objet.Tracer(0, &t), "");
    EXPECT_EQ(t.Niveau(), 2);
    EXPECT_EQ(t.Compteur(), 0);

    t.Actif = true;
    objet.Actif = false;
    EXPECT_EQ(objet.Tracer(0, &t), "");
    EXPECT_EQ(t.Compteur(), 0);
}

TEST(Traceur, DelegateAnswersTheInterfaceAndCarriesTheSwitch)
{
    TObjetDelegue objet;
    ITracable* tracable = Interroger<ITracable>(&objet);
    ASSERT_NE(tracable, nullptr);
    TCustomTraceur t;
    EXPECT_EQ(tracable->Tracer(0, &t), "TObjetDelegue\r\n  Valeur = 12\r\n");
    EXPECT_EQ(TCustomTracable::TracerInstance(&objet, 0, &t), "TObjetDelegue\r\n  Valeur = 12\r\n");

    // Switching off through the interface also changes what the object itself reports, so there is
    // one state and not two.
    tracable->SetActif(false);
    EXPECT_FALSE(objet.TracageActif());
    EXPECT_EQ(objet.Tracer(0, &t), "");
    EXPECT_EQ(objet.TexteDeTrace(), "");

    TObject simple;
    // An object without tracing support and a null pointer both give empty text, so callers need
    // no test beforehand.
    EXPECT_EQ(TCustomTracable::TracerInstance(&simple, 0, &t), "");
    EXPECT_EQ(TCustomTracable::TracerInstance(nullptr, 0, &t), "");
}

TEST(Traceur, DefaultTracerIsUsedWhenNoneIsGiven)
{
    TObjetDelegue objet;
    TCustomTraceur& defaut = TTraceurParDefaut::Traceur();
    // The default tracer is shared by the whole process and may already have been used, so the
    // count is compared with its earlier value: one header and one property add 2.
    int32_t avant = defaut.Compteur();
    EXPECT_EQ(objet.TexteDeTrace(), "TObjetDelegue\r\n  Valeur = 12\r\n");
    EXPECT_EQ(defaut.Compteur(), avant + 2);
    EXPECT_EQ(&TTraceurParDefaut::Traceur(), &defaut);
}

TEST(Traceur, FileTracerTruncatesAndAppends)
{
    vok::test::DossierTemporaire dossier("vok-trace");
    const auto chemin = dossier / "trace.txt";
    {
        // The temporary stream closes at the end of this statement, so the old content is on disk
        // before the tracer opens the file.
        std::ofstream(chemin) << "ancien contenu";
    }
    {
        // The enclosing block destroys the tracer before the file is read back, so nothing can
        // still be waiting in a buffer.
        TTraceurTexte t(chemin.string());
        t.EcrireLigne("un");
        t.SetNiveau(1);
        t.EcrireLigne("deux");
    }
    // Binary mode keeps the CR LF pairs from being translated on platforms that do so.
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), "un\r\n  deux\r\n");

    EXPECT_THROW(TCustomTraceur("/nonexistent-folder/x/trace.txt"), EFCreateError);
}
