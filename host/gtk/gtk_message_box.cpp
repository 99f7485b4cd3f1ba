/*
 * Shows a message box as a modal GTK dialog and blocks until it has an answer. Text and caption
 * come in as code page 932 and are converted to UTF-8 for GTK. The buttons carry their answers as
 * GTK response ids, so what gtk_dialog_run returns is cast straight back to an answer.
 * SetMessageBoxThread has to be called first, since a caller on another thread than the one it
 * names gets the headless answer and touches no GTK.
 */
#include "host/gtk/gtk_message_box.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <string>

#include "host/encoding.h"
#include "host/gtk/gtk_window.h"

namespace host {
namespace gtk {
namespace {

// Until it is set it equals no running thread's id, so each box is answered headless.
std::thread::id box_thread;

// GTK takes the letter after an underscore as the button's Alt key.
const char* LabelOf(MessageBoxAnswer answer) {
  switch (answer) {
    case MessageBoxAnswer::Ok: return "OK";
    case MessageBoxAnswer::Cancel: return u8"キャンセル";
    case MessageBoxAnswer::Abort: return u8"中止(_A)";
    case MessageBoxAnswer::Retry: return u8"再試行(_R)";
    case MessageBoxAnswer::Ignore: return u8"無視(_I)";
    case MessageBoxAnswer::Yes: return u8"はい(_Y)";
    case MessageBoxAnswer::No: return u8"いいえ(_N)";
  }
  return "?";
}

GtkMessageType TypeOf(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::Error: return GTK_MESSAGE_ERROR;
    case MessageBoxIcon::Warning: return GTK_MESSAGE_WARNING;
    case MessageBoxIcon::Question: return GTK_MESSAGE_QUESTION;
    case MessageBoxIcon::Information: return GTK_MESSAGE_INFO;
    case MessageBoxIcon::None: return GTK_MESSAGE_OTHER;
  }
  return GTK_MESSAGE_OTHER;
}

// GTK breaks lines at the line feed alone, so "a\r\nb" becomes "a\nb". Filtering bytes cannot
// split a UTF-8 character, whose multi-byte sequences hold no ASCII values.
std::string WithoutCarriageReturns(const std::string& text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != '\r'; });
  return out;
}

}  // namespace

void SetMessageBoxThread(std::thread::id gtk_thread) { box_thread = gtk_thread; }

// Escape and the close button answer Cancel where the box has it, OK where OK is all it has; other boxes
// cannot be closed without an answer.
MessageBoxAnswer ShowGtkMessageBox(WindowHandle owner, const char* text, const char* caption,
                                   const MessageBoxStyle& style) {
  if (std::this_thread::get_id() != box_thread) return ShowHeadlessMessageBox(text, caption, style);
  const std::vector<MessageBoxAnswer> buttons = ButtonsOf(style.buttons);
  const bool has_cancel = std::find(buttons.begin(), buttons.end(), MessageBoxAnswer::Cancel) != buttons.end();
  const bool ok_only = buttons.size() == 1 && buttons[0] == MessageBoxAnswer::Ok;

  GtkWindow* parent = ToplevelOf(owner);
  // The text goes in as an argument of "%s", so percent signs in it are shown and not read as a
  // format.
  GtkWidget* dialog = gtk_message_dialog_new(parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                             TypeOf(style.icon), GTK_BUTTONS_NONE, "%s",
                                             WithoutCarriageReturns(Cp932ToUtf8(text)).c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), Cp932ToUtf8(caption).c_str());
  gtk_window_set_deletable(GTK_WINDOW(dialog), has_cancel || ok_only);
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  WatchActivation(dialog);
  if (parent == nullptr) gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
  // GTK's predefined responses are negative, so answers have to be above zero for the loop below
  // to tell them apart.
  for (const MessageBoxAnswer answer : buttons)
    gtk_dialog_add_button(GTK_DIALOG(dialog), LabelOf(answer), static_cast<gint>(answer));
  // A default beyond the last button falls back to the first: index 2 on a box of two buttons
  // becomes 0.
  const size_t default_index = static_cast<size_t>(style.default_button) < buttons.size()
                                   ? static_cast<size_t>(style.default_button) : 0;
  const gint default_response = static_cast<gint>(buttons[default_index]);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), default_response);
  if (GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), default_response))
    gtk_widget_grab_focus(button);

  // This stays the answer if the dialog is destroyed before a button is chosen.
  MessageBoxAnswer answer = buttons[default_index];
  g_object_ref(dialog);  // kept until the end even if something else destroys it meanwhile
  // Escape also arrives as GTK_RESPONSE_DELETE_EVENT; on a box that needs a choice, such as Yes
  // and No, no branch takes it and the dialog runs again.
  for (;;) {
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    if (response > 0) {
      answer = static_cast<MessageBoxAnswer>(response);
      break;
    }
    if (response == GTK_RESPONSE_DELETE_EVENT && (has_cancel || ok_only)) {
      answer = has_cancel ? MessageBoxAnswer::Cancel : MessageBoxAnswer::Ok;
      break;
    }
    if (response == GTK_RESPONSE_NONE) break;  // destroyed from outside
  }
  // Harmless if the dialog was already destroyed from outside: the reference taken above keeps the
  // object valid until the next line.
  gtk_widget_destroy(dialog);
  g_object_unref(dialog);
  return answer;
}

}  // namespace gtk
}  // namespace host
