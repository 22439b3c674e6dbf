// The buttons of the article and expert pages: each records its call, then makes it on the
// page's bridge object when the page has one. A button names its call in data-call and its
// arguments, as JSON, in data-args.
(function () {
  document.addEventListener('click', function (event) {
    var button = event.target;
    while (button && !(button.getAttribute && button.getAttribute('data-call'))) button = button.parentNode;
    if (!button) return;
    var name = button.getAttribute('data-call');
    var args = JSON.parse(button.getAttribute('data-args') || '[]');
    window.standinRecord(name, args);
    if (typeof Qtconnectjs === 'object' && Qtconnectjs !== null && typeof Qtconnectjs[name] === 'function') {
      Qtconnectjs[name].apply(Qtconnectjs, args);
    }
  });
})();
