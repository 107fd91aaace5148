/*
 * Gives the buttons their look, turns clicks into order values and shows an order back on the
 * buttons; all three need the pointers filled in first, while Order only hands a pointer out.
 */
#include "ui/PlayOrderChecks.h"

#include "settings/PlayOrder.h"
#include "ui/CHoverCheck.h"
#include "ui/DialogIcons.h"

void PlayOrderChecks::SetLook() const {
    ownList->SetIcons(kCheckedBoxIcon, kUncheckedBoxIcon);
    for (CHoverCheck* order : {random, repeatAll, repeatOne}) {
        order->SetColors(65280, 0);
        order->SetRadio(true); // exactly one order is checked
    }
}

void PlayOrderChecks::ConnectOrders(QObject* receiver, const std::function<void(int)>& onOrder) const {
    // Each lambda keeps its own copy of onOrder, so the caller's function object may go away.
    QObject::connect(repeatOne, &CHoverCheck::clicked, receiver, [onOrder] { onOrder(RepeatOne); });
    QObject::connect(repeatAll, &CHoverCheck::clicked, receiver, [onOrder] { onOrder(RepeatAll); });
    QObject::connect(random, &CHoverCheck::clicked, receiver, [onOrder] { onOrder(RandomOrder); });
}

void PlayOrderChecks::ShowOrder(int order) const {
    // A value that is none of the three orders leaves all three unchecked.
    repeatOne->SetCheck(order == RepeatOne);
    repeatAll->SetCheck(order == RepeatAll);
    random->SetCheck(order == RandomOrder);
}

CHoverCheck* PlayOrderChecks::Order(int id) const {
    switch (id) {
    case kRepeatOneId:
        return repeatOne;
    case kRepeatAllId:
        return repeatAll;
    case kRandomId:
        return random;
    default:
        return nullptr;
    }
}
