#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Serialisation.h"
#include "framework/base/Association.h"

// The 16-byte identifier, laid out as a GUID, that names an object across stations; all zero is null.
struct TIdentifiantReseau {
    std::array<uint8_t, 16> Octets{};

    bool EstNul() const;
    friend bool operator==(const TIdentifiantReseau&, const TIdentifiantReseau&) = default;
};

// A fresh random identifier (version 4 GUID).
TIdentifiantReseau NouvelIdentifiantReseau();

// Objects that carry a network identifier.
class IIdentificationReseau {
public:
    static constexpr TGUID IID{0x6B1E3F52, 0x58A4, 0x4C1D, {0x9E, 0x21, 0x3A, 0x70, 0xB2, 0x4D, 0x11, 0xC6}};
    virtual TIdentifiantReseau GetIdentifiantReseau() = 0;
    virtual void SetIdentifiantReseau(const TIdentifiantReseau& identifiant) = 0;

protected:
    ~IIdentificationReseau() = default;
};

// The parts of an object that the serialisation modes write and read, each through its interface.
class IDeclarationReseau {
public:
    static constexpr TGUID IID{0x0F8A61D2, 0x2B7C, 0x4E55, {0x8C, 0x3D, 0x51, 0x9A, 0x6E, 0x02, 0xB7, 0x44}};
    virtual void EcrireDeclaration(IFormatter& formatter) = 0;
    virtual void LireDeclaration(IFormatter& formatter) = 0;

protected:
    ~IDeclarationReseau() = default;
};

class IReferenceReseau {
public:
    static constexpr TGUID IID{0x7C3B0E91, 0x6D12, 0x4A8F, {0xB5, 0x60, 0x2E, 0x1F, 0x93, 0xC8, 0x47, 0x0D}};
    virtual void EcrireReference(IFormatter& formatter) = 0;
    virtual void LireReference(IFormatter& formatter) = 0;

protected:
    ~IReferenceReseau() = default;
};

class IContenuReseau {
public:
    static constexpr TGUID IID{0x2D94F6A3, 0x0B5E, 0x47C2, {0x9A, 0x18, 0x6F, 0xE3, 0x25, 0x7B, 0xD0, 0x91}};
    virtual void EcrireContenu(IFormatter& formatter) = 0;
    virtual void LireContenu(IFormatter& formatter) = 0;

protected:
    ~IContenuReseau() = default;
};

class IRequeteReseau {
public:
    static constexpr TGUID IID{0x91A7C245, 0x3E68, 0x4B0D, {0x86, 0xF2, 0x0C, 0x5D, 0xA9, 0x34, 0x1B, 0xE7}};
    virtual void EcrireRequete(IFormatter& formatter) = 0;
    virtual void LireRequete(IFormatter& formatter) = 0;

protected:
    ~IRequeteReseau() = default;
};

class IReponseReseau {
public:
    static constexpr TGUID IID{0x5E03B8D7, 0x7A41, 0x4F96, {0xA3, 0x2C, 0xD8, 0x61, 0x0E, 0x9F, 0x57, 0x3A}};
    virtual void EcrireReponse(IFormatter& formatter) = 0;
    virtual void LireReponse(IFormatter& formatter) = 0;

protected:
    ~IReponseReseau() = default;
};

// Identifiers compare as two signed 64-bit numbers, each read little-endian: the first eight bytes, then
// the last eight.
struct OrdreIdentifiantReseau {
    static int Comparer(const TIdentifiantReseau& a, const TIdentifiantReseau& b);
};

void NouvelIdentifiant(TIdentifiantReseau& identifiant);
// The 16 bytes through the formatter; reading answers whether all 16 came.
void EcrireIdentifiant(const TIdentifiantReseau& identifiant, IFormatter& formatter);
bool LireIdentifiant(TIdentifiantReseau& identifiant, IFormatter& formatter);
bool IdentifiantsEgaux(const TIdentifiantReseau& a, const TIdentifiantReseau& b);
bool IdentifiantsDifferents(const TIdentifiantReseau& a, const TIdentifiantReseau& b);
bool IdentifiantInferieur(const TIdentifiantReseau& a, const TIdentifiantReseau& b);

// Live objects by network identifier; unique keys, owning its objects, no reverse index.
class TAssociationIdentifiantObject
    : public _TEMPLATE_ASSOC<TIdentifiantReseau, TObject*, OrdreIdentifiantReseau> {
public:
    TAssociationIdentifiantObject() : _TEMPLATE_ASSOC(nullptr, true, true, false) {}
    ~TAssociationIdentifiantObject() override { Vider(); }

    void LibererValeur(TObject*& valeur) override
    {
        delete valeur;
        valeur = nullptr;
    }
    // Unbinds the key without freeing its object; true when it was bound.
    bool Extraire(const TIdentifiantReseau& cle);
};

// Class to class, both compared by address; unique keys, not owning. The absent value is TObject,
// so binding a key to TObject removes it.
class TAssociationClasseClasse : public _TEMPLATE_ASSOC<TClassRef, TClassRef> {
public:
    TAssociationClasseClasse();
};

// The process-wide map from network identifiers to live objects, made on first use and freed (with
// the objects it still holds) when the process ends.
class TGestionnaireIdentificationReseau {
public:
    TGestionnaireIdentificationReseau() = delete;
    static TAssociationIdentifiantObject& Association();
    static bool Existe();
    static void Finaliser();
};

// Gives a null identifier a new value first, then binds the identifier to the object. An object
// without the identification interface is left alone. An object that held the identifier loses it
// (its identifier becomes null) and is not freed.
void EnregistrerObjetReseau(TObject* objet);
// Unbinds the object's identifier when it is bound to this very object (true), without freeing the
// object; the object's identifier becomes null in every case where it had one.
bool RetirerObjetReseau(TObject* objet);
// The object bound to the identifier, or null.
TObject* ObjetReseau(const TIdentifiantReseau& identifiant);

// Serialisation modes: each writes or reads a part of the object only when the object answers the
// matching interface, and does nothing otherwise.
class TFSDeclarationObjet : public TCustomFormatSerialisation {
public:
    void Ecrire(TObject& objet, IFormatter& formatter) override;
    void Lire(TObject& objet, IFormatter& formatter) override;
    TObject* Creer(TClassRef classe, IFormatter& formatter) override;
};

// By reference: the object is named, never copied. Creating reads the identifier into a throwaway
// instance and answers the live object bound to it (null when none), which the caller does not own.
class TFSObjetParReference : public TCustomFormatSerialisation {
public:
    void Ecrire(TObject& objet, IFormatter& formatter) override;
    void Lire(TObject& objet, IFormatter& formatter) override;
    TObject* Creer(TClassRef classe, IFormatter& formatter) override;
};

// The reference, then the content. Creating reads the content into the live object named.
class TFSContenuObjet : public TFSObjetParReference {
public:
    void Ecrire(TObject& objet, IFormatter& formatter) override;
    void Lire(TObject& objet, IFormatter& formatter) override;
    TObject* Creer(TClassRef classe, IFormatter& formatter) override;
};

class TFSModeRequete : public TCustomFormatSerialisation {
public:
    void Ecrire(TObject& objet, IFormatter& formatter) override;
    void Lire(TObject& objet, IFormatter& formatter) override;
    TObject* Creer(TClassRef classe, IFormatter& formatter) override;
};

class TFSModeReponse : public TCustomFormatSerialisation {
public:
    void Ecrire(TObject& objet, IFormatter& formatter) override;
    void Lire(TObject& objet, IFormatter& formatter) override;
    TObject* Creer(TClassRef classe, IFormatter& formatter) override;
};

// What a peer needs to re-create or re-identify an object; applied to an object of ours.
class TCustomInfoDeclaration : public TCustomSerializable {
public:
    virtual void Appliquer(TObject& objet) { (void)objet; }
};

// The class name and the network identifier of an object.
class TInfoDeclarationObjetReseau : public TCustomInfoDeclaration {
public:
    TInfoDeclarationObjetReseau() = default;
    // From an object; a null identifier when it has none.
    explicit TInfoDeclarationObjetReseau(TObject& objet);

    // The class name (string), then the 16 bytes of the identifier.
    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;
    // Unregisters the object, gives it the declared identifier and registers it again.
    void Appliquer(TObject& objet) override;

    std::string NomClasse;
    TIdentifiantReseau Identifiant;
};

// A table's declaration also names the class of its articles, written after the inherited items.
class TInfoDeclarationTableReseau : public TInfoDeclarationObjetReseau {
public:
    TInfoDeclarationTableReseau() = default;
    TInfoDeclarationTableReseau(TObject& table, std::string nomClasseArticle);

    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;

    std::string NomClasseArticle;
};

// An owned list of declarations, written as a count and then each declaration as an object.
class TDeclarationObjetsReseau : public TCustomSerializable {
public:
    // Takes ownership; the position of the declaration.
    int32_t Ajouter(TInfoDeclarationObjetReseau* declaration);
    TInfoDeclarationObjetReseau* Declaration(int32_t position) const;
    // Takes the declaration out of the list without freeing it; the caller owns it.
    TInfoDeclarationObjetReseau* Extraire(int32_t position);
    int32_t Nombre() const { return static_cast<int32_t>(FDeclarations.size()); }

    void Ecrire(IFormatter& formatter, TClassRef format) override;
    // Replaces the list; EReadError or EInvalidCast on data that is not a list of declarations.
    void Lire(IFormatter& formatter, TClassRef format) override;

private:
    std::vector<std::unique_ptr<TInfoDeclarationObjetReseau>> FDeclarations;
};
