// The check buttons that the custom music and the custom background dialogs
// share: the switch of the user's own list (a ticked or an empty box) and the
// three play-order buttons (green when checked, black when not), of which
// exactly one is checked. The buttons are the dialog's children; this only
// holds and drives them.
#pragma once

#include <functional>

class CHoverCheck;
class QObject;

struct PlayOrderChecks {
    // Template ids of the order buttons, the same in both dialogs.
    static constexpr int kRepeatOneId = 1023, kRepeatAllId = 1024, kRandomId = 1025;

    CHoverCheck* ownList = nullptr;
    CHoverCheck* repeatOne = nullptr;
    CHoverCheck* repeatAll = nullptr;
    CHoverCheck* random = nullptr;

    // Box icons 184 / 183 on the switch, green and black circles on the orders.
    void SetLook() const;
    // Calls onOrder with the order (settings/PlayOrder.h) whose button was
    // clicked, in receiver's thread and for as long as receiver lives.
    void ConnectOrders(QObject* receiver, const std::function<void(int)>& onOrder) const;
    // Checks the button of order and unchecks the other two.
    void ShowOrder(int order) const;
    // The order button with the given template id; nullptr for another id.
    CHoverCheck* Order(int id) const;
};
