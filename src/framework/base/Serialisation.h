#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Classe.h"
#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"

class TStream;
class IFormatter;

// A stream named a class that is not registered, or an object of another type than the one expected.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// EInvalidCast with the program's message for an object of another type than the one expected.
[[noreturn]] void LeverTranstypageIncorrect();

// The object as a T; EInvalidCast (the program's message) when it is of another type.
template <class T, class S>
T& Transtyper(S& objet)
{
    auto* typee = dynamic_cast<T*>(&objet);
    if (typee == nullptr)
        LeverTranstypageIncorrect();
    return *typee;
}

// Objects that write their fields through a formatter and read them back in the same order.
class ISerializable {
public:
    static constexpr TGUID IID{0xF891A438, 0x1D4D, 0x4C8A, {0xAE, 0x52, 0x64, 0x2A, 0x95, 0x67, 0x8D, 0x76}};
    // format: the serialisation format class that writes the object, or null.
    virtual void Ecrire(IFormatter& formatter, TClassRef format) = 0;
    virtual void Lire(IFormatter& formatter, TClassRef format) = 0;

protected:
    ~ISerializable() = default;
};

// One write and one read per value type. Writes return the bytes written, reads the bytes read; a
// read that comes short leaves the value as it was.
class IFormatter {
public:
    static constexpr TGUID IID{0xC69B3581, 0xA8CD, 0x40B4, {0xA2, 0x2A, 0x2E, 0x1B, 0x4D, 0xFB, 0x30, 0xB3}};

    virtual int32_t GetPosition() = 0;
    virtual void SetPosition(int32_t position) = 0;
    // The object as its class name, the format's name or "NIL", and its fields; null as "NIL".
    virtual void EcrireObjet(TObject* objet, TClassRef format) = 0;
    // A new object owned by the caller, or null for "NIL". Raises EInvalidCast for a class or format
    // that is not registered or cannot be read, and the stream errors for a truncated object; no
    // partial object is ever returned.
    virtual TObject* LireObjet(TClassRef format) = 0;

    virtual int32_t EcrireBloc(const void* buffer, int32_t count) = 0;
    virtual int32_t LireBloc(void* buffer, int32_t count) = 0;
    virtual int32_t EcrireBooleen(bool valeur) = 0;
    virtual int32_t LireBooleen(bool& valeur) = 0;
    virtual int32_t EcrireOctetA(uint8_t valeur) = 0;
    virtual int32_t LireOctetA(uint8_t& valeur) = 0;
    virtual int32_t EcrireOctetB(int8_t valeur) = 0;
    virtual int32_t LireOctetB(int8_t& valeur) = 0;
    virtual int32_t EcrireMotA(uint16_t valeur) = 0;
    virtual int32_t LireMotA(uint16_t& valeur) = 0;
    virtual int32_t EcrireEntier(int32_t valeur) = 0;
    virtual int32_t LireEntier(int32_t& valeur) = 0;
    virtual int32_t EcrireInt64(int64_t valeur) = 0;
    virtual int32_t LireInt64(int64_t& valeur) = 0;
    virtual int32_t EcrireOctetC(char valeur) = 0;
    virtual int32_t LireOctetC(char& valeur) = 0;
    virtual int32_t EcrireMotB(int16_t valeur) = 0;
    virtual int32_t LireMotB(int16_t& valeur) = 0;
    virtual int32_t EcrireCardinal(uint32_t valeur) = 0;
    virtual int32_t LireCardinal(uint32_t& valeur) = 0;
    virtual int32_t EcrireDouble(double valeur) = 0;
    virtual int32_t LireDouble(double& valeur) = 0;
    // The x87 80-bit extended real: 10 bytes in the stream, a double in memory.
    virtual int32_t EcrireExtended(double valeur) = 0;
    virtual int32_t LireExtended(double& valeur) = 0;
    // 8-bit string: the bytes as they stand.
    virtual int32_t EcrireChaine(const std::string& valeur) = 0;
    virtual int32_t LireChaine(std::string& valeur) = 0;
    // UTF-16 string.
    virtual int32_t EcrireChaineLarge(const std::u16string& valeur) = 0;
    virtual int32_t LireChaineLarge(std::u16string& valeur) = 0;
    virtual int64_t EcrireFlux(TStream& source) = 0;
    virtual int64_t LireFlux(TStream& destination) = 0;
    virtual int32_t Reserve1() = 0;
    virtual int32_t Reserve2() = 0;
    virtual int32_t Reserve3() = 0;

protected:
    ~IFormatter() = default;
};

// The object read, as a T owned by the caller: null for "NIL"; EInvalidCast when it is of another type.
template <class T>
std::unique_ptr<T> LireObjetDe(IFormatter& formatter, TClassRef format = nullptr)
{
    std::unique_ptr<TObject> objet(formatter.LireObjet(format));
    if (objet == nullptr)
        return nullptr;
    T* typed = dynamic_cast<T*>(objet.get());
    if (typed == nullptr)
        throw EInvalidCast(objet->ClassName());
    objet.release();
    return std::unique_ptr<T>(typed);
}

class TCustomSerializable : public TObjetInterfacable, public ISerializable {
public:
    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;

protected:
    void* ObtenirInterface(const TGUID& iid) override;
};

class TCustomFormatter : public TObjetInterfacable, public IFormatter {
public:
    // Without a stream the formatter makes a memory stream of its own.
    explicit TCustomFormatter(TStream* flux = nullptr);
    ~TCustomFormatter() override;
    TCustomFormatter(const TCustomFormatter&) = delete;
    TCustomFormatter& operator=(const TCustomFormatter&) = delete;

    int32_t GetPosition() override;
    void SetPosition(int32_t position) override;
    void EcrireObjet(TObject* objet, TClassRef format) override;
    TObject* LireObjet(TClassRef format) override;
    int32_t Reserve1() override { return 0; }
    int32_t Reserve2() override { return 0; }
    int32_t Reserve3() override { return 0; }

    TStream& Flux() { return *FFlux; }
    bool PossedeFlux() const { return FPossedeFlux; }
    // When true, a short write or read raises instead of being told by the result only.
    bool ErreursStrictes = false;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    bool FPossedeFlux;
    TStream* FFlux;
};

class TBinaryFormatter : public TCustomFormatter {
public:
    using TCustomFormatter::TCustomFormatter;

    int32_t EcrireBloc(const void* buffer, int32_t count) override;
    int32_t LireBloc(void* buffer, int32_t count) override;
    int32_t EcrireBooleen(bool valeur) override;
    int32_t LireBooleen(bool& valeur) override;
    int32_t EcrireOctetA(uint8_t valeur) override;
    int32_t LireOctetA(uint8_t& valeur) override;
    int32_t EcrireOctetB(int8_t valeur) override;
    int32_t LireOctetB(int8_t& valeur) override;
    int32_t EcrireMotA(uint16_t valeur) override;
    int32_t LireMotA(uint16_t& valeur) override;
    int32_t EcrireEntier(int32_t valeur) override;
    int32_t LireEntier(int32_t& valeur) override;
    int32_t EcrireInt64(int64_t valeur) override;
    int32_t LireInt64(int64_t& valeur) override;
    int32_t EcrireOctetC(char valeur) override;
    int32_t LireOctetC(char& valeur) override;
    int32_t EcrireMotB(int16_t valeur) override;
    int32_t LireMotB(int16_t& valeur) override;
    int32_t EcrireCardinal(uint32_t valeur) override;
    int32_t LireCardinal(uint32_t& valeur) override;
    int32_t EcrireDouble(double valeur) override;
    int32_t LireDouble(double& valeur) override;
    int32_t EcrireExtended(double valeur) override;
    int32_t LireExtended(double& valeur) override;
    int32_t EcrireChaine(const std::string& valeur) override;
    int32_t LireChaine(std::string& valeur) override;
    int32_t EcrireChaineLarge(const std::u16string& valeur) override;
    int32_t LireChaineLarge(std::u16string& valeur) override;
    int64_t EcrireFlux(TStream& source) override;
    int64_t LireFlux(TStream& destination) override;

    virtual int32_t EcrireOctets(const void* buffer, int32_t count);
    // Reads up to count bytes; never past the end of the stream.
    virtual int32_t LireOctets(void* buffer, int32_t count);

protected:
    // Little-endian unsigned integer of n bytes; false (value untouched) when fewer bytes came.
    bool LireEntierLE(uint64_t& valeur, int32_t n);
    int32_t EcrireEntierLE(uint64_t valeur, int32_t n);
    // Bytes left between the position and the end of the stream.
    int64_t Restant();
};

// Frames raw blocks and streams with their 4-byte size.
class TBinaryFormatterWithSize : public TBinaryFormatter {
public:
    using TBinaryFormatter::TBinaryFormatter;

    int32_t EcrireBloc(const void* buffer, int32_t count) override;
    int32_t LireBloc(void* buffer, int32_t count) override;
    int32_t EcrireChaine(const std::string& valeur) override;
    int32_t LireChaine(std::string& valeur) override;
    int64_t EcrireFlux(TStream& source) override;
    int64_t LireFlux(TStream& destination) override;
};

// A format that takes over the writing and re-creation of objects. Its operations belong to the
// class: the formatter makes a throwaway instance of the registered format class to call them.
class TCustomFormatSerialisation : public TObjetInterfacable {
public:
    static constexpr TGUID IID{0x47EAA48A, 0xA1F3, 0x4B50, {0x9C, 0x73, 0x98, 0x8C, 0xEA, 0x86, 0x5F, 0xCE}};

    virtual void Ecrire(TObject& objet, IFormatter& formatter) = 0;
    virtual void Lire(TObject& objet, IFormatter& formatter) = 0;
    // A new object of the class, read from the stream; owned by the caller.
    virtual TObject* Creer(TClassRef classe, IFormatter& formatter) = 0;

protected:
    void* ObtenirInterface(const TGUID& iid) override;
};

// The x87 80-bit extended real nearest to a double, and back (out-of-range values become infinite or 0).
std::array<uint8_t, 10> DoubleVersExtended(double valeur);
double ExtendedVersDouble(const std::array<uint8_t, 10>& octets);
