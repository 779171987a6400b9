// Every kind of transaction, position, open order and security keeps what it shares with the other kinds in a body:
// INVTRAN, INVBUY, INVSELL, INVPOS, OO or SECINFO. The owner link leads from a body back to the kind that holds it.
#pragma once

#include "cvfxsd32/framework/members.h"

/// An aggregate with an owner link. The link never owns and is never written.
///
/// A body that is copied on its own, by constructor or assignment, names the owner of its source. `DeepCopyFrom` takes
/// the owner's tag and leaves the owner as it is.
class FX_API FxInvBody : public FxDataObj {
public:
    /// Despite its name, sets the owner. It cannot fail, and always gives 0.
    uint16_t SetChildObj(FxDataObj* owner) {
        Link(owner, m_ownerTag);
        return 0;
    }
    FxDataObj* GetChildObj() const { return m_owner; }

    /// The type of the owner.
    void SetChildType(FxTagID tag) { Link(m_owner, tag); }
    FxTagID GetChildType() const { return m_ownerTag; }

protected:
    FxInvBody() = default;

    virtual void Link(FxDataObj* owner, FxTagID tag) {
        m_owner = owner;
        m_ownerTag = tag;
    }

    uint16_t CopyFrom(FxInvBody* source) {
        if (source) m_ownerTag = source->m_ownerTag;
        return FxDataObj::CopyFrom(source);
    }

    /// `CopyInto` that gives the copy its owner, unless that is null.
    template <class Body>
    static uint16_t CopyIntoOwner(Body* source, Body** target, FxDataObj* owner) {
        const uint16_t result = CopyInto(source, target);
        if (target && *target && owner) (*target)->SetChildObj(owner);
        return result;
    }

private:
    template <class Body, class Base>
    friend class FxBodyHolder;

    FxTagID m_ownerTag = FXTAG_NONE;  // first, where it fits into the padding of the base
    FxDataObj* m_owner = nullptr;
};

/// An aggregate that holds a body and keeps its owner link true, however the body arrives: by parsing, through the
/// setter, or with a copy of any kind. A holder that is a body itself passes its own link on, if it has one.
template <class Body, class Base = FxDataObj>
class FX_API FxBodyHolder : public Base {
public:
    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override {
        const FxParseStatus status = Base::HandleTagStart(entry);
        if (status == FXPARSE_OK && m_body && m_body->GetType() == entry->tag) LinkBody();
        return status;
    }

protected:
    FxBodyHolder() = default;
    FxBodyHolder(const FxBodyHolder& other) : Base(other), m_body(other.m_body) { LinkBody(); }
    FxBodyHolder& operator=(const FxBodyHolder& other) {
        if (&other != this) {
            Base::operator=(other);
            m_body = other.m_body;
            LinkBody();
        }
        return *this;
    }

    uint16_t AdoptBody(FxTagID tag, Body* body) {
        const uint16_t result = this->Adopt(tag, m_body, body);
        LinkBody();
        return result;
    }

    uint16_t CopyFrom(FxBodyHolder* source) {
        const uint16_t result = Base::CopyFrom(source);
        if (source && source != this) LinkBody();
        return result;
    }

    void LinkBody() {
        FxInvBody* body = m_body;
        if (!body) return;
        if constexpr (std::is_base_of_v<FxInvBody, Base>) {
            if (this->GetChildObj()) return body->Link(this->GetChildObj(), this->GetChildType());
        }
        body->Link(this, this->GetType());
    }

    FxOwned<Body> m_body;
};
