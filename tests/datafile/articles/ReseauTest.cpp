#include <gtest/gtest.h>

#include "datafile/articles/ArticleReseau.h"
#include "datafile/articles/Ident.h"
#include "datafile/articles/IdentificationReseau.h"
#include "datafile/articles/ParametresPublies.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/ServiceTarvesk.h"
#include "framework/base/Streams.h"
#include "support/InscriptionsDeTest.h"

// A serialisable object named across stations: its reference part is its identifier, its content one number.
class TObjetReseauEssai : public TCustomSerializable,
                          public IIdentificationReseau,
                          public IReferenceReseau,
                          public IContenuReseau {
public:
    ~TObjetReseauEssai() override { RetirerObjetReseau(this); }

    TIdentifiantReseau GetIdentifiantReseau() override { return Identifiant; }
    void SetIdentifiantReseau(const TIdentifiantReseau& identifiant) override { Identifiant = identifiant; }
    void EcrireReference(IFormatter& f) override { f.EcrireBloc(Identifiant.Octets.data(), 16); }
    void LireReference(IFormatter& f) override { f.LireBloc(Identifiant.Octets.data(), 16); }
    void EcrireContenu(IFormatter& f) override { f.EcrireCardinal(Valeur); }
    void LireContenu(IFormatter& f) override { f.LireCardinal(Valeur); }

    TIdentifiantReseau Identifiant;
    uint32_t Valeur = 0;

protected:
    void* ObtenirInterface(const TGUID& iid) override
    {
        if (iid == IIdentificationReseau::IID)
            return static_cast<IIdentificationReseau*>(this);
        if (iid == IReferenceReseau::IID)
            return static_cast<IReferenceReseau*>(this);
        if (iid == IContenuReseau::IID)
            return static_cast<IContenuReseau*>(this);
        return TCustomSerializable::ObtenirInterface(iid);
    }
};

// A class publishing two properties, of which one has a parameter type.
class TReglageEssai : public TObject {
public:
    uint32_t Seuil() const { return FSeuil; }
    void SetSeuil(uint32_t v) { FSeuil = v; }
    double Coef() const { return FCoef; }
    void SetCoef(double v) { FCoef = v; }
    uint32_t FSeuil = 0;
    double FCoef = 0;
};

namespace {

const TInscriptionClasse<TObjetReseauEssai> InscriptionObjet;
const TPublicationProprietes<TReglageEssai> Publication(std::vector<TInfoPropriete>{
    ProprieteDe<TReglageEssai, uint32_t>("Seuil", "Cardinal", tkInteger, &TReglageEssai::Seuil, &TReglageEssai::SetSeuil),
    ProprieteDe<TReglageEssai, double>("Coef", "Extended", tkFloat, &TReglageEssai::Coef, &TReglageEssai::SetCoef),
});

using Octets = std::vector<uint8_t>;

TIdentifiantReseau Identifiant(uint8_t premier)
{
    TIdentifiantReseau id;
    for (uint8_t i = 0; i < 16; ++i)
        id.Octets[i] = static_cast<uint8_t>(premier + i);
    return id;
}

Octets ChaineReseau(const std::string& texte)
{
    Octets o = {static_cast<uint8_t>(texte.size()), 0, 0, 0};
    o.insert(o.end(), texte.begin(), texte.end());
    return o;
}

void Ajouter(Octets& o, const Octets& suite)
{
    o.insert(o.end(), suite.begin(), suite.end());
}

} // namespace

TEST(Reseau, ClassToClassAssociationAnswersTObjectForAbsentKeys)
{
    TAssociationClasseClasse association;
    EXPECT_EQ(association.Valeur(ClassOf<TFSModeRequete>()), ClassOf<TObject>());
    association.Affecter(ClassOf<TFSModeRequete>(), ClassOf<TFSContenuObjet>());
    EXPECT_EQ(association.Valeur(ClassOf<TFSModeRequete>()), ClassOf<TFSContenuObjet>());
    association.Affecter(ClassOf<TFSModeRequete>(), ClassOf<TObject>());
    EXPECT_EQ(association.NombreCouples(), 0);
}

TEST(Reseau, IdentifiersOrderAsTwoSignedLittleEndianHalves)
{
    auto id = [](std::initializer_list<std::pair<int, uint8_t>> octets) {
        TIdentifiantReseau r;
        for (auto [i, o] : octets)
            r.Octets[static_cast<size_t>(i)] = o;
        return r;
    };
    // Same first half: the last byte decides as the sign byte of the second half.
    EXPECT_TRUE(IdentifiantInferieur(id({{15, 0x80}}), id({{15, 0x7F}})));
    EXPECT_TRUE(IdentifiantInferieur(id({{15, 0xFF}}), id({{15, 0x00}})));
    EXPECT_TRUE(IdentifiantInferieur(id({{15, 0x00}}), id({{15, 0x01}})));
    // A negative first half comes first, whatever the second; byte 0 weighs least.
    EXPECT_TRUE(IdentifiantInferieur(id({{7, 0x80}, {15, 0x7F}}), id({{8, 0x01}})));
    EXPECT_TRUE(IdentifiantInferieur(id({{0, 0xFF}}), id({{1, 0x01}})));
    EXPECT_TRUE(IdentifiantsEgaux(id({{3, 9}}), id({{3, 9}})));
    EXPECT_TRUE(IdentifiantsDifferents(id({{3, 9}}), id({{4, 9}})));

    // The association walks in that order.
    TAssociationIdentifiantObject association;
    association.Affecter(id({{15, 0x01}}), new TObject);
    association.Affecter(id({{15, 0x80}}), new TObject);
    TIdentifiantReseau premier;
    ASSERT_TRUE(association.PremiereCle(premier));
    EXPECT_EQ(premier.Octets[15], 0x80);

    TIdentifiantReseau nouveau;
    NouvelIdentifiant(nouveau);
    EXPECT_FALSE(nouveau.EstNul());
    TMemoryStream m;
    TBinaryFormatter f(&m);
    EcrireIdentifiant(Identifiant(1), f);
    EXPECT_EQ(m.Octets(), (Octets{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    m.SetPosition(0);
    TIdentifiantReseau lu;
    EXPECT_TRUE(LireIdentifiant(lu, f));
    EXPECT_EQ(lu, Identifiant(1));
    EXPECT_FALSE(LireIdentifiant(lu, f));
}

TEST(Reseau, IdentificationManagerBindsAndReleasesObjects)
{
    auto objet = std::make_unique<TObjetReseauEssai>();
    EnregistrerObjetReseau(objet.get());
    const TIdentifiantReseau id = objet->Identifiant;
    EXPECT_FALSE(id.EstNul());
    EXPECT_EQ(ObjetReseau(id), objet.get());

    // Another object claiming the same identifier does not take the binding away.
    TObjetReseauEssai imposteur;
    imposteur.Identifiant = id;
    EXPECT_FALSE(RetirerObjetReseau(&imposteur));
    EXPECT_TRUE(imposteur.Identifiant.EstNul());
    EXPECT_EQ(ObjetReseau(id), objet.get());

    // A second object registered under the same identifier takes it; the first loses it and is not
    // freed (it lives on the stack here).
    {
        TObjetReseauEssai second;
        second.Identifiant = id;
        EnregistrerObjetReseau(&second);
        EXPECT_EQ(ObjetReseau(id), &second);
        EXPECT_TRUE(objet->Identifiant.EstNul());
        EXPECT_FALSE(RetirerObjetReseau(objet.get()));
        EXPECT_TRUE(RetirerObjetReseau(&second));
        objet->Identifiant = id;
        EnregistrerObjetReseau(objet.get());
    }

    // Withdrawing the object does not free it (its owner does, below).
    EXPECT_TRUE(RetirerObjetReseau(objet.get()));
    EXPECT_TRUE(objet->Identifiant.EstNul());
    EXPECT_EQ(ObjetReseau(id), nullptr);
    objet.reset();

    // An object left bound belongs to the manager, which frees it when the process ends. A repeated run
    // finds the one the run before left.
    if (ObjetReseau(Identifiant(0x10)) == nullptr) {
        auto* garde = new TObjetReseauEssai();
        garde->Identifiant = Identifiant(0x10);
        EnregistrerObjetReseau(garde);
        EXPECT_EQ(garde->Identifiant, Identifiant(0x10));
        EXPECT_EQ(ObjetReseau(Identifiant(0x10)), garde);
    }
    EXPECT_NE(dynamic_cast<TObjetReseauEssai*>(ObjetReseau(Identifiant(0x10))), nullptr);
}

TEST(Reseau, IdentMembers)
{
    TParametreIdent p("A", false);
    p.FixerValeur(0x01020304);
    TMemoryStream m;
    TBinaryFormatter f(&m);
    p.Ecrire(f, nullptr);
    EXPECT_EQ(m.Octets(), (Octets{1, 0, 0, 0, 'A', 0, 0, 0, 0, 0, 4, 3, 2, 1}));
    TCustomTraceur t;
    EXPECT_EQ(p.Tracer(0, &t), "TParametreIdent\r\n  Ident\r\n    Valeur = 16909060\r\n");
    EXPECT_EQ(ClasseParametreDeType("typeident"), ClassOf<TParametreIdent>());
    EXPECT_EQ(TGestionnaireNomsDeClasse::Classe("TParametreIdent"), ClassOf<TParametreIdent>());

    EXPECT_EQ(TMethodesIdent::Comparer(4294967295u, 0, 0, 0), 1);
    EXPECT_EQ(TMethodesIdent::Tracer(4294967295u, 0, t), "Ident\r\n  Valeur = 4294967295\r\n");
    TChampIdent champ("Ident", nullptr, 1024, 0, 0);
    champ.FixerValeur(0, 4294967295u);
    champ.FixerValeur(1, 0);
    EXPECT_EQ(champ.Comparer(champ, 0, 1, 0, 0), 1);
    EXPECT_EQ(champ.Texte(0), "4294967295");
    EXPECT_EQ(TCustomChamp::ClasseDuType("TYPEIDENT"), ClasseChamp<TChampIdent>());

    TArrayOfIdent tableau;
    tableau.Ajouter(7);
    TMemoryStream mt;
    TBinaryFormatter ft(&mt);
    TMethodesIdent::Ecrire(tableau.Element(0), ft, nullptr);
    EXPECT_EQ(mt.Octets(), (Octets{7, 0, 0, 0}));
}

TEST(Reseau, DeclarationsCarryClassNameAndIdentifier)
{
    TObjetReseauEssai table;
    table.Identifiant = Identifiant(0xA0);
    TDeclarationObjetsReseau liste;
    liste.Ajouter(new TInfoDeclarationTableReseau(table, "TArticleEssai"));
    ASSERT_EQ(liste.Nombre(), 1);
    EXPECT_EQ(liste.Declaration(0)->NomClasse, "TObjetReseauEssai");

    TMemoryStream m;
    TBinaryFormatter f(&m);
    liste.Ecrire(f, nullptr);
    Octets attendu = {1, 0, 0, 0};
    Ajouter(attendu, ChaineReseau("TInfoDeclarationTableReseau"));
    Ajouter(attendu, ChaineReseau("NIL"));
    Ajouter(attendu, ChaineReseau("TObjetReseauEssai"));
    for (uint8_t i = 0; i < 16; ++i)
        attendu.push_back(static_cast<uint8_t>(0xA0 + i));
    Ajouter(attendu, ChaineReseau("TArticleEssai"));
    EXPECT_EQ(m.Octets(), attendu);

    TMemoryStream lu(attendu);
    TBinaryFormatter fl(&lu);
    TDeclarationObjetsReseau relue;
    relue.Lire(fl, nullptr);
    ASSERT_EQ(relue.Nombre(), 1);
    std::unique_ptr<TInfoDeclarationObjetReseau> declaration(relue.Extraire(0));
    EXPECT_EQ(relue.Nombre(), 0);
    auto* declarationTable = dynamic_cast<TInfoDeclarationTableReseau*>(declaration.get());
    ASSERT_NE(declarationTable, nullptr);
    EXPECT_EQ(declarationTable->NomClasseArticle, "TArticleEssai");
    EXPECT_EQ(declarationTable->Identifiant, Identifiant(0xA0));

    // Applied to an object of ours, the declaration gives it the peer's identifier.
    TObjetReseauEssai copie;
    EnregistrerObjetReseau(&copie);
    declaration->Appliquer(copie);
    EXPECT_EQ(copie.Identifiant, Identifiant(0xA0));
    EXPECT_EQ(ObjetReseau(Identifiant(0xA0)), &copie);
    RetirerObjetReseau(&copie);

    // A count beyond the data fails without a partial list.
    Octets tronque = attendu;
    tronque[0] = 2;
    TMemoryStream mc(tronque);
    TBinaryFormatter fc(&mc);
    EXPECT_THROW(relue.Lire(fc, nullptr), EReadError);
    EXPECT_EQ(relue.Nombre(), 0);
}

TEST(Reseau, ModesWriteThePartsTheObjectAnswers)
{
    TObjetReseauEssai vivant;
    vivant.Identifiant = Identifiant(0x30);
    vivant.Valeur = 5;
    EnregistrerObjetReseau(&vivant);

    TObjetReseauEssai envoye;
    envoye.Identifiant = Identifiant(0x30);
    envoye.Valeur = 9;
    TMemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(&envoye, ClassOf<TFSContenuObjet>());
    Octets attendu = ChaineReseau("TObjetReseauEssai");
    Ajouter(attendu, ChaineReseau("TFSContenuObjet"));
    for (uint8_t i = 0; i < 16; ++i)
        attendu.push_back(static_cast<uint8_t>(0x30 + i));
    Ajouter(attendu, {9, 0, 0, 0});
    EXPECT_EQ(m.Octets(), attendu);

    // Read back, the content lands in the live object named; nothing new is made.
    f.SetPosition(0);
    TObject* lu = f.LireObjet(nullptr);
    EXPECT_EQ(lu, &vivant);
    EXPECT_EQ(vivant.Valeur, 9u);
    EXPECT_EQ(envoye.Identifiant, Identifiant(0x30));

    // An identifier nobody holds names nothing; the request mode writes nothing for this object.
    RetirerObjetReseau(&vivant);
    f.SetPosition(0);
    EXPECT_EQ(f.LireObjet(nullptr), nullptr);
    TMemoryStream mr;
    TBinaryFormatter fr(&mr);
    fr.EcrireObjet(&envoye, ClassOf<TFSModeRequete>());
    Octets requete = ChaineReseau("TObjetReseauEssai");
    Ajouter(requete, ChaineReseau("TFSModeRequete"));
    EXPECT_EQ(mr.Octets(), requete);
}

TEST(Reseau, PublishedParametersFollowTheirPropertyType)
{
    TListeParametresPublies liste(ClassOf<TReglageEssai>());
    ASSERT_EQ(liste.NombreElements(), 2);
    TParametrePublie* seuil = liste.ParametrePublie(0);
    ASSERT_NE(seuil, nullptr);
    auto* cardinal = dynamic_cast<TParametreCardinal*>(seuil->Parametre());
    ASSERT_NE(cardinal, nullptr);
    EXPECT_EQ(cardinal->Nom, "Seuil");
    // No parameter class for this type.
    EXPECT_EQ(liste.ParametrePublie(1)->Parametre(), nullptr);

    TCustomTraceur t;
    const std::string trace = seuil->TracerProprietes(&t);
    EXPECT_NE(trace.find("Parametre\r\n"), std::string::npos);
    EXPECT_NE(trace.find("TParametreCardinal"), std::string::npos);
    EXPECT_NE(liste.ParametrePublie(1)->TracerProprietes(&t).find("Parametre = NIL"), std::string::npos);

    // Written with its property, the parameter comes back as an object.
    cardinal->FixerValeur(12);
    TMemoryStream m;
    TBinaryFormatter f(&m);
    seuil->Ecrire(f, nullptr);
    f.SetPosition(0);
    TParametrePublie relu;
    relu.Lire(f, nullptr);
    auto* reluCardinal = dynamic_cast<TParametreCardinal*>(relu.Parametre());
    ASSERT_NE(reluCardinal, nullptr);
    EXPECT_EQ(reluCardinal->Valeur(), 12u);

    // A parameter stored with its collector flag set still belongs to the property alone.
    Octets octets = m.Octets();
    octets[octets.size() - 5] = 1;
    TMemoryStream mc(octets);
    TBinaryFormatter fc(&mc);
    relu.Lire(fc, nullptr);
    ASSERT_NE(relu.Parametre(), nullptr);
    EXPECT_FALSE(relu.Parametre()->DansRamasseMiettes());
    TServicesApplication::TraiterServices();
    EXPECT_EQ(dynamic_cast<TParametreCardinal*>(relu.Parametre())->Valeur(), 12u);
}

TEST(Reseau, NetworkParametersHonourRegisteredModesOnly)
{
    TListeParametresPubliesReseau liste(ClassOf<TReglageEssai>());
    auto* element = dynamic_cast<TParametrePublieReseau*>(liste.ParametrePublie(0));
    ASSERT_NE(element, nullptr);
    dynamic_cast<TParametreCardinal*>(element->Parametre())->FixerValeur(3);

    TMemoryStream m;
    TBinaryFormatter f(&m);
    element->EcrireRequete(f);
    EXPECT_TRUE(m.Octets().empty());

    element->Modes.Affecter(ClassOf<TFSModeRequete>(), ClassOf<TFSModeReponse>());
    element->EcrireRequete(f);
    Octets attendu = ChaineReseau("TParametreCardinal");
    Ajouter(attendu, ChaineReseau("TFSModeReponse"));
    EXPECT_EQ(m.Octets(), attendu);

    // The list writes the parameters alone, one after the other.
    TMemoryStream ml;
    TBinaryFormatter fl(&ml);
    liste.Ecrire(fl, nullptr);
    Octets parametres = ChaineReseau("Seuil");
    Ajouter(parametres, {0, 0, 0, 0, 0, 3, 0, 0, 0});
    EXPECT_EQ(ml.Octets(), parametres);
    fl.SetPosition(0);
    dynamic_cast<TParametreCardinal*>(element->Parametre())->FixerValeur(0);
    liste.Lire(fl, nullptr);
    EXPECT_EQ(dynamic_cast<TParametreCardinal*>(element->Parametre())->Valeur(), 3u);
}

TEST(Reseau, EveryClassIsKnownByItsName)
{
    const std::vector<std::pair<std::string, TClassRef>> classes = {
        {"TFSDeclarationObjet", ClassOf<TFSDeclarationObjet>()},
        {"TFSContenuObjet", ClassOf<TFSContenuObjet>()},
        {"TParametrePublie", ClassOf<TParametrePublie>()},
        {"TListeParametresPublies", ClassOf<TListeParametresPublies>()},
        {"TFSModeRequete", ClassOf<TFSModeRequete>()},
        {"TFSModeReponse", ClassOf<TFSModeReponse>()},
        {"TInfoDeclarationObjetReseau", ClassOf<TInfoDeclarationObjetReseau>()},
        {"TListeParametresPubliesReseau", ClassOf<TListeParametresPubliesReseau>()},
        {"TDeclarationObjetsReseau", ClassOf<TDeclarationObjetsReseau>()},
        {"TFSObjetParReference", ClassOf<TFSObjetParReference>()},
        {"TParametreIdent", ClassOf<TParametreIdent>()},
        {"TTableReseau", ClassOf<TTableReseau>()},
        {"TInfoDeclarationTableReseau", ClassOf<TInfoDeclarationTableReseau>()},
        {"TArticleReseau", ClassOf<TArticleReseau>()},
    };
    for (const auto& [nom, classe] : classes)
        EXPECT_EQ(TGestionnaireNomsDeClasse::Classe(nom), classe) << nom;
    // A network table can be made blank, as a reference read from a stream needs.
    EXPECT_TRUE(ClassOf<TTableReseau>()->Instanciable());
}
