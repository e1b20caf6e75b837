// The page's small controls that need nothing of a program but a way in:
// the on-screen keys of the terminal, the button that copies the session's
// link, and the line a first visit is greeted with.

// What the terminal sends for each key, as xterm does for the keyboard's;
// Escape sends nothing, it leaves the terminal.
const keyBytes = { enter: "\r", "ctrl-d": "\x04", "ctrl-c": "\x03" };

// root holds a button for each key (data-key); send(bytes) types them
// through the terminal's line discipline, leave() is Escape's.
export function screenKeys(root, { send, leave }) {
  for (const button of root.querySelectorAll("button[data-key]")) {
    // A tap leaves the focus in the terminal, so that a phone's keyboard
    // stays up.
    button.addEventListener("pointerdown", (e) => e.preventDefault());
    button.addEventListener("click", () => {
      const key = button.dataset.key;
      if (key === "escape") leave();
      else send(keyBytes[key]);
    });
  }
}

// Copies the link's address; said tells whether it was copied.
export function copyLink(button, link, said) {
  button.addEventListener("click", async () => {
    const address = link.getAttribute("href");
    if (!address) {
      said.textContent = "There is no link to copy.";
      return;
    }
    try {
      await navigator.clipboard.writeText(link.href);
      said.textContent = "Copied.";
    } catch {
      said.textContent = "Not copied: the browser refused; copy the link from its menu.";
    }
  });
}

// The first visit's line stays until it is dismissed, and a dismissed one
// stays away, where the browser keeps the page's storage.
const seenKey = "dsdemos.firstVisitSeen";

export function firstVisit(line) {
  let seen = false;
  try {
    seen = localStorage.getItem(seenKey) === "yes";
  } catch {
    // No storage: the line shows on every visit until dismissed.
  }
  line.hidden = seen;
  line.querySelector("[data-action=dismiss]").addEventListener("click", () => {
    line.hidden = true;
    try {
      localStorage.setItem(seenKey, "yes");
    } catch {
      // Dismissed for this visit only.
    }
  });
}
