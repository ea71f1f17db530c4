// The page's menu: zoom, look, digits, listening, keys, saves, worksheet and
// the classroom panels, by pointer and by keyboard.

function openMenu(x, y) {
  var menu = byId('menu');
  jk.menuReturn = document.activeElement;
  menu.hidden = false;
  Array.prototype.forEach.call(menu.querySelectorAll('[data-zoom]'), function (item) {
    item.setAttribute('aria-checked', item.getAttribute('data-zoom') == jk.zoom);
  });
  Array.prototype.forEach.call(menu.querySelectorAll('[data-look]'), function (item) {
    item.setAttribute('aria-checked', item.getAttribute('data-look') == jk.look);
  });
  // Inside what the reader sees (a phone may show only part of the page), in
  // whole pixels up and to the left, never a fraction too narrow, so that no
  // item wraps at the edge of a small frame.
  var box = menu.getBoundingClientRect();
  var width = Math.ceil(box.width), height = Math.ceil(box.height);
  var seen = window.visualViewport || { offsetLeft: 0, offsetTop: 0, width: document.documentElement.clientWidth,
                                         height: document.documentElement.clientHeight };
  var left = Math.ceil(seen.offsetLeft), top = Math.ceil(seen.offsetTop);
  var right = Math.floor(seen.offsetLeft + Math.min(seen.width, document.documentElement.clientWidth));
  var bottom = Math.floor(seen.offsetTop + Math.min(seen.height, document.documentElement.clientHeight));
  menu.style.left = Math.max(left, Math.min(Math.floor(x), right - width)) + 'px';
  menu.style.top = Math.max(top, Math.min(Math.floor(y), bottom - height)) + 'px';
  byId('menu-button').setAttribute('aria-expanded', 'true');
  menu.querySelector('button').focus();
}

function closeMenu(refocus) {
  var menu = byId('menu');
  if (menu.hidden)
    return;
  menu.hidden = true;
  byId('menu-button').setAttribute('aria-expanded', 'false');
  if (refocus && jk.menuReturn && jk.menuReturn.focus)
    jk.menuReturn.focus();
}

function setUpMenu() {
  var menu = byId('menu');
  var items = Array.prototype.slice.call(menu.querySelectorAll('button'));
  items.forEach(function (item) {
    item.addEventListener('click', function () {
      closeMenu(false);
      var zoom = item.getAttribute('data-zoom'), save = item.getAttribute('data-save');
      var look = item.getAttribute('data-look');
      if (look)
        setLook(+look === jk.look ? 0 : +look);
      else if (item.hasAttribute('data-listen')) {
        jk.listening = !jk.listening;
        item.setAttribute('aria-checked', jk.listening);
        showChanges(act('listening', jk.listening ? 1 : 0).changed, null, true);
      } else if (item.hasAttribute('data-worksheet')) {
        printWorksheet(newSeries());
      } else if (item.hasAttribute('data-digits')) {
        setDigits(!jk.digits);
      } else if (item.hasAttribute('data-keys')) {
        jk.letterKeys = !jk.letterKeys;
        item.setAttribute('aria-checked', jk.letterKeys);
      } else if (zoom)
        setZoom(+zoom);
      else if (save)
        saveAs(save);
      else
        openPanel(item.getAttribute('data-open'));
    });
  });
  menu.addEventListener('keydown', function (event) {
    var at = items.indexOf(document.activeElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      var step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step) % items.length].focus();
      event.preventDefault();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      closeMenu(true);
      event.preventDefault();
    }
  });
  var button = byId('menu-button');
  button.addEventListener('click', function () {
    if (!menu.hidden) {
      closeMenu(true);
      return;
    }
    var r = button.getBoundingClientRect();
    openMenu(r.left, r.bottom);
  });
  document.addEventListener('pointerdown', function (event) {
    if (!menu.contains(event.target) && event.target !== button)
      closeMenu(false);
  });
}
