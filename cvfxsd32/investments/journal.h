// The transactions that move something from one sub-account to another.
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/transaction.h"

/// The two sub-accounts of a journal entry.
class FX_API FxJournalEntry : public FxInvTransaction {
public:
    // The typed and the text overload fill the same member under the same tag, and both hand the
    // framework's result code back to the caller. The other values here follow the same pattern.
    uint16_t SetSubAcctTo(FxSubAcct account) { return Store(FXTAG_SUBACCTTO, m_to, account); }
    uint16_t SetSubAcctTo(const FxString& text) { return StoreText(FXTAG_SUBACCTTO, m_to, text); }
    FxSubAcct GetSubAcctTo() const { return m_to; }

    uint16_t SetSubAcctFrom(FxSubAcct account) { return Store(FXTAG_SUBACCTFROM, m_from, account); }
    uint16_t SetSubAcctFrom(const FxString& text) { return StoreText(FXTAG_SUBACCTFROM, m_from, text); }
    FxSubAcct GetSubAcctFrom() const { return m_from; }

protected:
    // Protected, so that an entry is created through a derived class, whose constructor then sets
    // the type tag that this one leaves alone.
    FxJournalEntry() = default;

    // Protected rather than private because the Schema methods of the derived classes form
    // pointers to both accounts. Until a setter stores something, the getters return
    // FXSUBACCT_NOTSET.
    FxSubAcct m_to = FXSUBACCT_NOTSET;
    FxSubAcct m_from = FXSUBACCT_NOTSET;
};

/// A move of cash (JRNLFUND).
class FX_API FxJrnlFund : public FxJournalEntry {
public:
    FxJrnlFund();

    uint16_t SetTotal(const FxPrecisionInteger& amount) { return Store(FXTAG_TOTAL, m_total, amount); }
    uint16_t SetTotal(const FxString& text) { return StoreText(FXTAG_TOTAL, m_total, text); }
    const FxPrecisionInteger& GetTotal() const { return m_total; }

    // The parameter type limits the source to another cash journal; the copying itself is left to
    // the inherited CopyFrom.
    uint16_t DeepCopyFrom(FxJrnlFund* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_total;
};

/// A move of a security (JRNLSEC).
class FX_API FxJrnlSec : public FxJournalEntry {
public:
    FxJrnlSec();

    // Hands over the pointer itself, not a copy, to be held in the owning member.
    uint16_t SetSecID(FxSecID* id) { return Adopt(FXTAG_SECID, m_secId, id); }
    // The result is a plain pointer to what m_secId still owns, so the caller must not delete it.
    FxSecID* GetSecID() const { return m_secId; }

    uint16_t SetUnits(const FxPrecisionInteger& units) { return Store(FXTAG_UNITS, m_units, units); }
    uint16_t SetUnits(const FxString& text) { return StoreText(FXTAG_UNITS, m_units, text); }
    const FxPrecisionInteger& GetUnits() const { return m_units; }

    uint16_t DeepCopyFrom(FxJrnlSec* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxSecID> m_secId;
    FxPrecisionInteger m_units;
};
