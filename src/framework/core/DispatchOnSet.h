#pragma once

#include "framework/core/WeakEvent.h"

#include <fmt/core.h>

namespace dusk {

/// What the two forms of `DispatchOnSet` share: a T whose subscribers are called with `Args`.
template <class T, class... Args>
class Observable {
public:
    using Handler = Delegate<Args...>;

    explicit Observable(T initial = {}) : mValue(std::move(initial)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& Value() const { return mValue; }
    operator const T&() const { return mValue; }
    std::string ToString() const { return fmt::format("{}", mValue); }

    /// The handler is not told the present value.
    void NotifyOnValueSet(Handler handler) { mSubscribers.Add(std::move(handler)); }
    void StopNotify(const Handler& handler) { mSubscribers.Remove(handler); }

protected:
    T mValue;
    WeakEvent<Args...> mSubscribers;
};

/// An observable value. Every `Set` notifies, also of an equal value, and does so before storing: a subscriber gets the
/// new value as its argument and still reads the old one.
template <class... Types>
class DispatchOnSet;

template <class T>
class DispatchOnSet<T> : public Observable<T, T> {
public:
    using Observable<T, T>::Observable;

    void Set(T value) {
        this->mSubscribers.Invoke(value);
        this->mValue = std::move(value);
    }
};

/// The form whose subscribers are also told whose value it is: `void OnMoved(Card& card, Pile pile)`.
template <class Sender, class T>
class DispatchOnSet<Sender, T> : public Observable<T, Sender&, T> {
public:
    /// The sender must outlive this value, and is normally the object that holds it.
    DispatchOnSet(Sender& sender, T initial) : Observable<T, Sender&, T>(std::move(initial)), mSender(sender) {}

    void Set(T value) {
        this->mSubscribers.Invoke(mSender, value);
        this->mValue = std::move(value);
    }

private:
    Sender& mSender;
};

}  // namespace dusk
