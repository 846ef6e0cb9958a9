#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <vector>

namespace webloom {

class DocumentManager;
class PageDocument;

// Signals of whichever document is current, reaching one receiver: each
// connection made here moves to the new current document when the current
// one changes, and reaches nothing while there is none. Who follows the
// current page connects its signals here once, instead of reconnecting them
// by hand.
class CurrentDocumentSignals {
public:
    CurrentDocumentSignals(DocumentManager& documents, QObject& receiver);
    ~CurrentDocumentSignals();
    CurrentDocumentSignals(const CurrentDocumentSignals&) = delete;
    CurrentDocumentSignals& operator=(const CurrentDocumentSignals&) = delete;

    // Connects signal of the current document (and of each one that becomes
    // current) to slot, a member function of the receiver or a functor run
    // in its thread.
    template <typename Signal, typename Slot>
    void connect(Signal signal, Slot slot)
    {
        mConnectors.push_back([this, signal, slot](PageDocument& document) {
            if constexpr (std::is_member_function_pointer_v<Slot>)
                return QObject::connect(&document, signal, static_cast<typename MemberOf<Slot>::Class*>(&mReceiver), slot);
            else
                return QObject::connect(&document, signal, &mReceiver, slot);
        });
        if (mDocument)
            mConnections << mConnectors.back()(*mDocument);
    }

private:
    // The class of a member function, to which the receiver is cast.
    template <typename Member>
    struct MemberOf;
    template <typename Result, typename Owner, typename... Arguments>
    struct MemberOf<Result (Owner::*)(Arguments...)> {
        using Class = Owner;
    };

    void follow(PageDocument* document);

    QObject& mReceiver;
    QPointer<PageDocument> mDocument;
    std::vector<std::function<QMetaObject::Connection(PageDocument& document)>> mConnectors;
    QList<QMetaObject::Connection> mConnections;
    QMetaObject::Connection mFollowing;
};

} // namespace webloom
